// Colours, fonts and picture files as the game's code speaks of them, for
// code that uses all three; each has its own header.
#pragma once

#include "Colors.h"
#include "Fonts.h"
#include "PictureFiles.h"

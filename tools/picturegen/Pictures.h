// Every recipe the driver can call: one file each, the bodies in one table.
#pragma once

#include "Canvas.h"

#include <QImage>

#include <string>
#include <string_view>
#include <vector>

namespace picturegen {

// The files of the body pictures, in the catalogue's order.
std::vector<std::string> bodyFiles();
QImage paintBody(std::string_view file, int scale);

// Every recipe draws at its own size times scale (1, or 2 for the @2x
// picture): geometry in the picture's own units, noise and stars sampled
// at the finer pitch, never one pixel repeated.
QImage paintRingedPlanet(int scale);
// The mission patch, its lower arc in the game's language.
QImage paintEmblem(const Fonts& fonts, int scale, const QString& mission);
QImage paintLogo(const Fonts& fonts, int scale);

// Drawn at 256 px; every other size paints the same shapes through a scale,
// so that small icons stay sharp instead of being shrunk from a large one.
QImage paintIcon(int size);
QImage paintStarfield(int scale);
std::vector<QImage> paintDigitRain(const Fonts& fonts, int scale);
std::vector<QImage> paintFireball(int scale);
std::vector<QImage> paintCockpit(int scale);

}  // namespace picturegen

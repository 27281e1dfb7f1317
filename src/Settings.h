// What the game remembers between runs: whether its sound is on, and the
// best landing on each body. Kept in the desktop's usual place (a file under
// $XDG_CONFIG_HOME on Linux, the registry on Windows); tests point it at a
// temporary one with QSettings::setPath or QStandardPaths' test mode.
//
// A store that is damaged, unreadable or not writable costs only what it
// holds: QSettings then answers with the defaults and drops writes
// silently, and the game starts and flies as usual.
#pragma once

#include <QSettings>

#include <memory>

namespace settings {

// Opened anew for each use, so that a test can change where it lies and a
// value written is on disk once the object is gone.
std::unique_ptr<QSettings> open();

}  // namespace settings

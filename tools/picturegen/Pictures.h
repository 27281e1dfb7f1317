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
QImage paintBody(std::string_view file);

QImage paintRingedPlanet();
QImage paintEmblem(const Fonts& fonts);
QImage paintLogo(const Fonts& fonts);

// Drawn at 256 px; every other size paints the same shapes through a scale,
// so that small icons stay sharp instead of being shrunk from a large one.
QImage paintIcon(int size);
QImage paintStarfield();
std::vector<QImage> paintDigitRain(const Fonts& fonts);
std::vector<QImage> paintFireball();
std::vector<QImage> paintCockpit();

}  // namespace picturegen

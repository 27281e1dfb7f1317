// Celestial bodies traced as lit spheres: a look (size, turn, light,
// air) and a surface (colour and relief at each point of the unit sphere).
#pragma once

#include "Maths.h"

#include <QImage>

#include <functional>

namespace picturegen {

struct Ground {
    Vec3 albedo;
    float gloss = 0.f;  // mirror-like share, for oceans
};

struct BodyLook {
    float radius = 46.f;
    Mat3 orient;               // view space to body space
    float bump = 0.f;          // how much relief tilts the shading normal
    Vec3 sun{1.f, 1.f, 1.f};   // colour of the sunlight
    Vec3 air{0.f, 0.f, 0.f};   // atmosphere tint
    float airStrength = 0.f;   // 0 for airless bodies
    float glowWidth = 0.f;     // halo beyond the limb, pixels
    float terminator = 0.12f;  // softness of the day/night edge
};

struct Surface {
    std::function<Ground(Vec3)> albedo;
    // Only asked where the look has bump.
    std::function<float(Vec3)> height = [](Vec3) { return 0.f; };
};

// A size x size picture in the look's units, traced at scale pixels per unit.
QImage renderBody(const BodyLook& look, const Surface& surface, int scale, int size = 100);

}  // namespace picturegen

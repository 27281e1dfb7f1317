// Impact craters scattered over a sphere: relief and brightness.
#pragma once

#include "Maths.h"

#include <cstdint>
#include <vector>

namespace picturegen {

// Sizes are for a unit sphere: radius is an angle in radians, and east and north span the tangent
// plane at centre. A fresh of 0 marks an old crater, which gets no rays.
struct Crater {
    Vec3 centre, east, north;
    float radius = 0.f, depth = 0.f, fresh = 0.f, reachCos = 1.f;
    uint32_t seed = 0;
    bool rays = false;
};

std::vector<Crater> scatterCraters(uint64_t seed, int count, float minRadius, float maxRadius, float freshShare,
                                   float rayShare);

struct CraterSample {
    float height = 0.f;
    float bright = 0.f;
};

CraterSample sampleCraters(const std::vector<Crater>& craters, Vec3 p);

}  // namespace picturegen

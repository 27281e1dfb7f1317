#include "Noise.h"

namespace picturegen {

namespace {

// Lattice coordinates are mixed linearly and then avalanched once; that
// is plenty for noise and lets the eight corners of a cell share the
// linear part.
constexpr uint32_t kHashX = 0x8DA6B343u, kHashY = 0xD8163841u, kHashZ = 0xCB1AB31Fu;

inline uint32_t avalanche(uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

inline float unitFromHash(uint32_t h)
{
    return float(h >> 8) * (1.f / 16777215.f);
}

}  // namespace

uint32_t hashCell(int x, int y, int z, uint32_t seed)
{
    return avalanche(uint32_t(x) * kHashX + uint32_t(y) * kHashY + uint32_t(z) * kHashZ + seed * 0x9E3779B9u);
}

// Value noise in [0,1]; quintic fading hides the lattice well enough once
// a few octaves are stacked.
float valueNoise(Vec3 p, uint32_t seed)
{
    const float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const uint32_t base =
        uint32_t(int(fx)) * kHashX + uint32_t(int(fy)) * kHashY + uint32_t(int(fz)) * kHashZ + seed * 0x9E3779B9u;
    auto corner = [base](uint32_t dx, uint32_t dy, uint32_t dz) {
        return unitFromHash(avalanche(base + dx * kHashX + dy * kHashY + dz * kHashZ));
    };
    auto fade = [](float t) { return t * t * t * (t * (t * 6.f - 15.f) + 10.f); };
    const float u = fade(p.x - fx), v = fade(p.y - fy), w = fade(p.z - fz);
    const float a = mixf(corner(0, 0, 0), corner(1, 0, 0), u);
    const float b = mixf(corner(0, 1, 0), corner(1, 1, 0), u);
    const float c = mixf(corner(0, 0, 1), corner(1, 0, 1), u);
    const float d = mixf(corner(0, 1, 1), corner(1, 1, 1), u);
    return mixf(mixf(a, b, v), mixf(c, d, v), w);
}

// Each octave is turned by an odd rotation so that the lattice axes of
// the layers never line up into visible grid streaks.
float fbm(Vec3 p, uint32_t seed, int octaves, float gain)
{
    static const Mat3 twist{{0.00f, 0.80f, 0.60f}, {-0.80f, 0.36f, -0.48f}, {-0.60f, -0.48f, 0.64f}};
    float sum = 0.f, amp = 1.f, norm = 0.f;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(p, seed + 7919u * uint32_t(i));
        norm += amp;
        amp *= gain;
        p = twist.apply(p) * 2.03f;
    }
    return sum / norm;
}

}  // namespace picturegen

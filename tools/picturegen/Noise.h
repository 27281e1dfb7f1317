// Randomness that comes out the same on every platform and every run.
#pragma once

#include "Maths.h"

#include <cstdint>
#include <numbers>

namespace picturegen {

// splitmix64: tiny, fast and identical on every platform, unlike the
// distributions of <random>.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    uint64_t next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    float uniform() { return float(next() >> 40) * (1.f / 16777216.f); }
    float uniform(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return int(next() % uint64_t(n)); }
    Vec3 onSphere()
    {
        const float z = uniform(-1.f, 1.f), phi = uniform(0.f, 2.f * std::numbers::pi_v<float>);
        const float r = std::sqrt(1.f - z * z);
        return {r * std::cos(phi), r * std::sin(phi), z};
    }

private:
    uint64_t state_;
};

// A well-mixed hash of a lattice cell.
uint32_t hashCell(int x, int y, int z, uint32_t seed);

// Value noise in [0,1].
float valueNoise(Vec3 p, uint32_t seed);

// A fractal sum of value noise, in [0,1].
float fbm(Vec3 p, uint32_t seed, int octaves, float gain = 0.5f);

}  // namespace picturegen

/*
 * Scatters craters over a unit sphere, then works out how far they raise and brighten a given
 * point on it. Everything random is settled while scattering, so a sample depends only on the
 * crater list and the point. Sampling adds up the craters whose precomputed reach covers the
 * point.
 */
#include "Craters.h"

#include "Noise.h"

#include <numbers>

namespace picturegen {

std::vector<Crater> scatterCraters(uint64_t seed, int count, float minRadius, float maxRadius, float freshShare,
                                   float rayShare)
{
    Rng rng(seed);
    std::vector<Crater> out;
    for (int i = 0; i < count; ++i) {
        Crater c;
        c.centre = rng.onSphere();
        // Small craters vastly outnumber big ones.
        c.radius = minRadius * std::pow(maxRadius / minRadius, std::pow(rng.uniform(), 2.4f));
        c.depth = c.radius * rng.uniform(0.16f, 0.28f);
        c.fresh = rng.uniform() < freshShare ? rng.uniform(0.4f, 1.f) : 0.f;
        c.rays = c.fresh > 0.f && rng.uniform() < rayShare;
        // The axis is swapped near the poles, where it would be almost parallel to the centre and
        // the cross product would shrink towards zero.
        const Vec3 up = std::fabs(c.centre.y) < 0.9f ? Vec3{0.f, 1.f, 0.f} : Vec3{1.f, 0.f, 0.f};
        c.east = normalize(cross(up, c.centre));
        c.north = cross(c.centre, c.east);
        // Capped at half a turn, because beyond it the cosine climbs again and the reach would
        // shrink.
        c.reachCos = std::cos(std::min(c.radius * (c.rays ? 6.f : 2.2f), std::numbers::pi_v<float>));
        c.seed = uint32_t(rng.next());
        out.push_back(c);
    }
    return out;
}

CraterSample sampleCraters(const std::vector<Crater>& craters, Vec3 p)
{
    CraterSample s;
    for (const Crater& c : craters) {
        const float cosAngle = dot(p, c.centre);
        if (cosAngle < c.reachCos)
            continue;
        // The chord is as good as the arc at crater sizes and much cheaper.
        const float t = std::sqrt(std::max(0.f, 2.f - 2.f * cosAngle)) / c.radius;
        // Big craters get flat floors and a central peak, like the real ones.
        const float flat = c.radius > 0.1f ? 0.5f : 0.f;
        // A big crater's floor lies at 0.25 - 1 = -0.75 depths out to t = 0.5; the peak lifts its
        // middle to about -0.4.
        const float bowl = t < 1.f ? sq(std::max(t, flat)) - 1.f : 0.f;
        const float peak = c.radius > 0.1f ? 0.35f * std::exp(-sq(t / 0.14f)) : 0.f;
        const float rim = std::exp(-sq((t - 1.f) / 0.22f));
        s.height += c.depth * (bowl + 0.32f * rim + peak);
        if (c.fresh > 0.f) {
            s.bright += c.fresh * 0.14f * std::exp(-sq((t - 1.f) / 0.6f));
            if (c.rays && t > 0.8f) {
                const Vec3 d = p - c.centre;
                const float ang = std::atan2(dot(d, c.north), dot(d, c.east));
                // Taking the noise along a circle instead of by angle avoids a seam where atan2
                // jumps from pi to -pi.
                const float streak =
                    smoothstep(0.55f, 0.95f, valueNoise({std::cos(ang) * 7.f, std::sin(ang) * 7.f, 0.5f}, c.seed));
                s.bright += c.fresh * 0.3f * streak * std::exp(-(t - 1.f) / 1.8f);
            }
        } else if (t < 1.f) {
            s.bright -= 0.025f;
        }
    }
    return s;
}

}  // namespace picturegen

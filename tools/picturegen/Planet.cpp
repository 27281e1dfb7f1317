// planet.png: the default planet, a violet gas giant with rings.
#include "Canvas.h"
#include "Noise.h"
#include "Pictures.h"

namespace picturegen {

// The default planet: a violet gas giant with rings, traced per pixel so
// that rings and globe can cast shadows on each other.
QImage paintRingedPlanet(int scale)
{
    constexpr int kSize = 100, kSub = 3;
    constexpr float R = 25.f;
    // The pole leans left and towards the viewer. Its z of about 0.34 must stay clear of zero,
    // because zRing below divides by it.
    const Vec3 pole = Mat3::rotZ(0.36f).apply(normalize(Vec3{0.f, 0.94f, 0.34f}));
    const Vec3 east = normalize(cross(pole, Vec3{0.f, 0.f, 1.f}));
    const Vec3 sun = normalize(Vec3{-0.6f, 0.55f, 0.58f});
    // Opacity of the rings at a distance from the centre, counted in globe radii; zero outside
    // 1.28 to 1.95.
    auto ringDensity = [](float rho) {
        if (rho < 1.28f || rho > 1.95f)
            return 0.f;
        // A faint inner ring, a dense middle one, a gap, a medium outer one.
        float d = rho < 1.45f ? mixf(0.2f, 0.45f, (rho - 1.28f) / 0.17f) : rho < 1.66f ? 0.9f : 0.7f;
        d *= 0.88f + 0.12f * std::sin(rho * 70.f);
        d *= smoothstep(1.28f, 1.31f, rho) * smoothstep(1.95f, 1.91f, rho);
        // Carves the gap: at rho = 1.675 only a tenth of the density is left, and the dip fades
        // out within a few hundredths on either side.
        d *= 1.f - 0.9f * std::exp(-sq((rho - 1.675f) / 0.02f));
        return clamp01(d);
    };
    // Follows the ray from a surface point to the sun until it meets the ring plane, where
    // dot(hit, pole) is 0. A sun lying almost in that plane casts no shadow, and t <= 0 means the
    // plane is not between the point and the sun.
    auto ringShadowOnGlobe = [&](Vec3 s) {
        const float denom = dot(sun, pole);
        if (std::fabs(denom) < 1e-4f)
            return 0.f;
        const float t = -dot(s, pole) / denom;
        if (t <= 0.f)
            return 0.f;
        const Vec3 hit = s + sun * t;
        return ringDensity(std::sqrt(dot(hit, hit)) / R);
    };
    auto globeColour = [&](Vec3 n) {
        const float lat = dot(n, pole);
        const float lon = dot(n, east);
        const float turb = fbm(Vec3{lon * 3.f, lat * 3.f, n.z * 3.f}, 1801, 4);
        // The noise shifts the phase of the stripes by at most 1.1 radians, which makes the bands
        // waver without breaking them up.
        const float band = 0.5f + 0.5f * std::sin(lat * 17.f + 2.2f * (turb - 0.5f));
        Vec3 c = mix(rgb(0x3c3c9a), rgb(0x9a86de), band);
        // Latitude is sampled at 14 against 4 for longitude, so the pale patches stretch along the
        // bands.
        c = mix(c, rgb(0xd8d0f4), smoothstep(0.62f, 0.75f, fbm(Vec3{lon * 4.f, lat * 14.f, 0.5f}, 1802, 3)) * 0.6f);
        const float geo = dot(n, sun);
        const float light = smoothstep(-0.14f, 0.14f, geo) * (0.25f + 0.85f * std::max(geo, 0.f));
        c = c * light + c * 0.02f;
        const float shade = ringShadowOnGlobe(n * R);
        c = c * (1.f - 0.65f * shade);
        // n.z is 1 at the middle of the disc and 0 at its edge, so the haze gathers at the edge,
        // and only where sunlight reaches.
        const float rim = std::pow(1.f - n.z, 3.f) * smoothstep(-0.2f, 0.5f, geo);
        return c * (1.f - 0.4f * rim) + rgb(0xb8b0ff) * (0.5f * rim);
    };
    auto ringColour = [&](Vec3 q, float rho) {
        // Points behind the globe, seen from the sun, lie in its shadow.
        const float along = dot(q, sun);
        // What remains is the offset from the line through the globe's centre towards the sun; a
        // length below R puts the point inside the shadow cylinder.
        const Vec3 off = q - sun * along;
        const bool shadowed = along < 0.f && dot(off, off) < R * R;
        Vec3 c = mix(rgb(0xa79cd0), rgb(0xeae4f8), smoothstep(1.3f, 1.6f, rho) * (0.8f + 0.2f * std::sin(rho * 33.f)));
        c = c * (0.55f + 0.6f * std::fabs(dot(pole, sun)));
        return shadowed ? c * 0.12f : c;
    };

    const float s = float(scale);
    QImage img = blankImage(kSize * scale, kSize * scale);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            Vec3 acc;
            float alpha = 0.f;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    // Sample centres in picture units around the middle: at scale 1 the first one
                    // is 0.5 / 3 - 50 = -49.83. A larger scale only narrows the spacing.
                    const float px = x / s + (sx + 0.5f) / kSub / s - kSize * 0.5f;
                    const float py = kSize * 0.5f - (y / s + (sy + 0.5f) / kSub / s);
                    const float r2 = px * px + py * py;
                    const bool onGlobe = r2 < R * R;
                    // Off the globe the depth is far behind everything, so the ring test below
                    // passes there.
                    const float zGlobe = onGlobe ? std::sqrt(R * R - r2) : -1e9f;
                    const float zRing = -(pole.x * px + pole.y * py) / pole.z;
                    const Vec3 q{px, py, zRing};
                    const float rho = std::sqrt(dot(q, q)) / R;
                    const float dens = ringDensity(rho);
                    Vec3 c;
                    float a = 0.f;
                    if (onGlobe) {
                        c = globeColour(Vec3{px / R, py / R, zGlobe / R});
                        a = 1.f;
                    }
                    // Only ring parts in front of the globe are laid over it. A density of 0.9
                    // gives alpha 0.9 over empty space and 1 over the globe.
                    if (dens > 0.f && zRing > zGlobe) {
                        c = ringColour(q, rho) * dens + c * (1.f - dens);
                        a = dens + a * (1.f - dens);
                    }
                    acc = acc + c;  // premultiplied: c already weighted by coverage
                    alpha += a;
                }
            }
            constexpr float inv = 1.f / (kSub * kSub);
            line[x] = packPremultiplied(acc * inv, alpha * inv);
        }
    }
    return img;
}

}  // namespace picturegen

#include "Body.h"

#include "Canvas.h"

namespace picturegen {

namespace {

// The sun sits to the upper left and slightly in front of the viewer.
const Vec3 kSun = normalize(Vec3{-0.62f, 0.52f, 0.59f});

// Slope of the relief at body-space point p, by finite differences.
Vec3 reliefSlope(Vec3 p, const std::function<float(Vec3)>& heightAt)
{
    const Vec3 up = std::fabs(p.y) < 0.9f ? Vec3{0.f, 1.f, 0.f} : Vec3{1.f, 0.f, 0.f};
    const Vec3 t1 = normalize(cross(up, p)), t2 = cross(p, t1);
    constexpr float e = 0.006f;
    const float h0 = heightAt(p);
    const float h1 = heightAt(normalize(p + t1 * e));
    const float h2 = heightAt(normalize(p + t2 * e));
    return t1 * ((h1 - h0) / e) + t2 * ((h2 - h0) / e);
}

Vec3 shadeSurface(const BodyLook& look, Vec3 n, const Mat3& back, Vec3 slope,
                  const std::function<Ground(Vec3)>& albedoAt)
{
    const Vec3 p = look.orient.apply(n);
    const Ground g = albedoAt(p);
    const Vec3 normal = look.bump > 0.f ? back.apply(normalize(p - slope * look.bump)) : n;
    const float geo = dot(n, kSun);
    const float day = smoothstep(-look.terminator, look.terminator, geo);
    const float lambert = std::max(dot(normal, kSun), 0.f);
    Vec3 c = g.albedo * look.sun * (day * (0.22f + 0.9f * lambert)) + g.albedo * 0.025f;
    if (g.gloss > 0.f) {
        const Vec3 halfway = normalize(kSun + Vec3{0.f, 0.f, 1.f});
        const float glint = std::pow(std::max(dot(normal, halfway), 0.f), 110.f);
        c = c + look.sun * (g.gloss * glint * 0.4f * day);
    }
    if (look.airStrength > 0.f) {
        // Looking through more air near the limb: the disc edge takes on
        // the colour of the atmosphere, but only where the sun reaches it.
        const float rim = std::pow(1.f - n.z, 2.5f) * look.airStrength * smoothstep(-0.25f, 0.45f, geo);
        c = c * (1.f - 0.55f * clamp01(rim)) + look.air * rim;
    }
    return c;
}

}  // namespace

QImage renderBody(const BodyLook& look, const Surface& surface, int scale, int size)
{
    constexpr int kSub = 2;  // 2x2 samples per pixel keep thin features clean
    const float s = float(scale);
    QImage img = blankImage(size * scale, size * scale);
    const float centre = size * 0.5f, radius = look.radius;
    const Mat3 back = look.orient.transposed();
    const float sunLen2d = std::hypot(kSun.x, kSun.y);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const float px = (x + 0.5f) / s - centre, py = centre - (y + 0.5f) / s;
            const float d = std::hypot(px, py);
            // The edge is smoothed over one pixel, whatever a unit spans.
            const float cover = clamp01((radius - d) * s + 0.5f);

            float glowA = 0.f;
            if (look.glowWidth > 0.f && d > radius - 1.f / s) {
                const float t = clamp01((d - radius) / look.glowWidth);
                const float facing = (px * kSun.x + py * kSun.y) / (std::max(d, 1e-3f) * sunLen2d);
                glowA = sq(1.f - t) * look.airStrength * (0.12f + 0.88f * smoothstep(-0.5f, 0.7f, facing));
            }
            if (cover <= 0.f && glowA <= 0.f)
                continue;

            Vec3 body;
            if (cover > 0.f) {
                auto sphereNormal = [radius, s](float qx, float qy) {
                    const float r = std::hypot(qx, qy), lim = radius - 0.3f / s;
                    if (r > lim) {
                        qx *= lim / r;
                        qy *= lim / r;
                    }
                    Vec3 n{qx / radius, qy / radius, 0.f};
                    n.z = std::sqrt(std::max(0.f, 1.f - n.x * n.x - n.y * n.y));
                    return n;
                };
                // Relief changes slowly next to colour detail, so one slope
                // per pixel serves all of its samples.
                const Vec3 slope =
                    look.bump > 0.f ? reliefSlope(look.orient.apply(sphereNormal(px, py)), surface.height) : Vec3{};
                for (int sy = 0; sy < kSub; ++sy) {
                    for (int sx = 0; sx < kSub; ++sx) {
                        const Vec3 n = sphereNormal(px + (sx + 0.5f) / kSub / s - 0.5f / s,
                                                    py + (sy + 0.5f) / kSub / s - 0.5f / s);
                        body = body + shadeSurface(look, n, back, slope, surface.albedo);
                    }
                }
                body = body * (1.f / (kSub * kSub));
            }
            const float alpha = cover + glowA * (1.f - cover);
            line[x] = packPremultiplied(body * cover + look.air * (glowA * (1.f - cover)), alpha);
        }
    }
    return img;
}

}  // namespace picturegen

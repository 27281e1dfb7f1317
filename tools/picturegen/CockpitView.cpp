// The canopy, the console outline and the sky seen through the glass.
#include "Canvas.h"
#include "Cockpit.h"
#include "Noise.h"

#include <QPolygonF>

#include <vector>

namespace picturegen {

namespace {

float roofLine(float x)
{
    return -40.f + 0.0003f * sq(x - 501.f);
}

}  // namespace

QPainterPath canopyGlass()
{
    QPainterPath glass;
    glass.moveTo(6, 280);
    for (int x = 6; x < 996; x += 10)
        glass.lineTo(x, roofLine(float(x)));
    glass.lineTo(996, roofLine(996.f));
    glass.lineTo(996, 280);
    glass.closeSubpath();
    QPainterPath struts;
    struts.addPolygon(QPolygonF{{163, 290}, {193, 290}, {216, -80}, {186, -80}});
    struts.closeSubpath();
    struts.addPolygon(QPolygonF{{809, 290}, {839, 290}, {816, -80}, {786, -80}});
    struts.closeSubpath();
    return glass.subtracted(struts);
}

QPainterPath consoleTop()
{
    QPainterPath top;
    top.moveTo(-40, 256);
    top.lineTo(384, 256);
    top.cubicTo(420, 256, 412, 160, 448, 160);
    top.lineTo(780, 160);
    top.cubicTo(816, 160, 808, 256, 844, 256);
    top.lineTo(1120, 256);
    return top;
}

QPainterPath consoleShape()
{
    QPainterPath shape = consoleTop();
    shape.lineTo(1120, 640);
    shape.lineTo(-40, 640);
    shape.closeSubpath();
    return shape;
}

// Sky behind the canopy: deep blue gradient, a faint band of nebula,
// stars, and the night side of a planet with a thin sunlit crescent in
// the lower right pane.
QImage paintSky(int scale)
{
    constexpr int kRows = 320;  // everything lower is hidden by the console
    const float s = float(scale);
    const int width = kCockpitW * scale, rows = kRows * scale;
    std::vector<Vec3> sky(size_t(width) * size_t(rows));
    auto at = [&](int x, int y) -> Vec3& { return sky[size_t(y) * size_t(width) + size_t(x)]; };

    // The nebula varies slowly, so a quarter-resolution grid is plenty.
    constexpr int kStep = 8;
    const int gw = kCockpitW / kStep + 2, gh = kRows / kStep + 2;
    std::vector<float> cloud(size_t(gw * gh)), dust(size_t(gw * gh));
    for (int gy = 0; gy < gh; ++gy) {
        for (int gx = 0; gx < gw; ++gx) {
            const Vec3 q{gx * kStep / 150.f, gy * kStep / 150.f, 0.3f};
            cloud[size_t(gy * gw + gx)] = fbm(q, 7101, 5);
            dust[size_t(gy * gw + gx)] = fbm(q * 2.2f, 7102, 4);
        }
    }
    auto grid = [&](const std::vector<float>& g, float fx, float fy) {
        const int ix = int(fx), iy = int(fy);
        const float tx = fx - ix, ty = fy - iy;
        const float a = mixf(g[size_t(iy * gw + ix)], g[size_t(iy * gw + ix + 1)], tx);
        const float b = mixf(g[size_t((iy + 1) * gw + ix)], g[size_t((iy + 1) * gw + ix + 1)], tx);
        return mixf(a, b, ty);
    };
    auto bandWeight = [](float cx, float cy) {
        const float across = (cy - (-8.f + 0.11f * cx)) * 0.994f;
        return std::exp(-sq(across / 62.f));
    };
    for (int y = 0; y < rows; ++y) {
        const float cy = y / s - kCockpitShift.y();
        const Vec3 base = mix(rgb(0x03040c), rgb(0x070b1c), clamp01((cy + 27.f) / 290.f));
        for (int x = 0; x < width; ++x) {
            const float cx = x / s - kCockpitShift.x();
            const float band = bandWeight(cx, cy);
            const float gx = x / s / float(kStep), gy = y / s / float(kStep);
            const float neb = band * smoothstep(0.35f, 0.75f, grid(cloud, gx, gy));
            const float lane = smoothstep(0.5f, 0.7f, grid(dust, gx, gy));
            const float glow = neb * (1.f - 0.7f * lane);
            at(x, y) = base + mix(rgb(0x0e1a3a), rgb(0x2a1640), clamp01(cx / 900.f)) * (glow * 1.7f);
        }
    }

    Rng rng(7103);
    // A star is placed and sized in the picture's units and spread over
    // however many pixels that covers.
    auto splat = [&](float ux, float uy, float unitSigma, Vec3 colour) {
        const float sx = ux * s, sy = uy * s, sigma = unitSigma * s;
        const int r = int(std::ceil(sigma * 3.f));
        for (int y = int(sy) - r; y <= int(sy) + r; ++y) {
            for (int x = int(sx) - r; x <= int(sx) + r; ++x) {
                if (x < 0 || y < 0 || x >= width || y >= rows)
                    continue;
                const float d2 = sq(x + 0.5f - sx) + sq(y + 0.5f - sy);
                at(x, y) = at(x, y) + colour * std::exp(-d2 / (2.f * sigma * sigma));
            }
        }
    };
    const Vec3 tints[] = {{0.78f, 0.86f, 1.f}, {1.f, 1.f, 1.f}, {1.f, 0.93f, 0.8f}, {1.f, 0.82f, 0.7f}};
    for (int i = 0; i < 1500; ++i) {
        const float sx = rng.uniform(0.f, float(kCockpitW)), sy = rng.uniform(0.f, float(kRows));
        const float cx = sx - kCockpitShift.x(), cy = sy - kCockpitShift.y();
        // Stars crowd into the nebula band.
        if (rng.uniform() > 0.35f + 0.65f * bandWeight(cx, cy))
            continue;
        float b = 0.06f + 0.94f * std::pow(rng.uniform(), 5.f);
        if (kHeadline.adjusted(-12, -12, 12, 12).contains(QPointF(cx, cy)))
            b *= 0.4f;
        const Vec3 tint = tints[rng.below(4)];
        splat(sx, sy, 0.5f + 0.35f * b, tint * (b * 1.3f));
        if (b > 0.7f) {
            // Diffraction spikes on the few bright ones.
            for (int k = 2; k < 10; ++k) {
                const float s = b * 0.35f * sq(1.f - k / 10.f);
                splat(sx + k, sy, 0.45f, tint * s);
                splat(sx - k, sy, 0.45f, tint * s);
                splat(sx, sy + k, 0.45f, tint * s);
                splat(sx, sy - k, 0.45f, tint * s);
            }
        }
    }

    // The planet: its sun is behind it, so only the rim facing up and left
    // is lit and the disc itself stays dark.
    const float pcx = 1100.f, pcy = 900.f, pr = 800.f;
    const Vec3 light = normalize(Vec3{-0.3f, 0.45f, -1.1f});
    // Left of the tower's right shoulder and below the console top it is
    // hidden anyway, so those pixels are not worth the noise.
    for (int y = 0; y < rows && y / s - kCockpitShift.y() < 262; ++y) {
        const float cy = (y + 0.5f) / s - kCockpitShift.y();
        for (int x = (760 + kCockpitShift.x()) * scale; x < width; ++x) {
            const float cx = (x + 0.5f) / s - kCockpitShift.x();
            const float dx = cx - pcx, dy = pcy - cy;
            const float d = std::hypot(dx, dy);
            if (d > pr + 40.f)
                continue;
            const Vec3 limb = normalize(Vec3{dx, dy, 0.f});
            const float limbLit = smoothstep(-0.1f, 0.5f, dot(limb, light));
            Vec3& px = at(x, y);
            const float halo = std::exp(-std::max(d - pr, 0.f) / 7.f) * limbLit;
            px = px + Vec3{0.3f, 0.55f, 1.f} * (0.75f * halo);
            const float cover = clamp01((pr - d) * s + 0.5f);
            if (cover <= 0.f)
                continue;
            Vec3 n{dx / pr, dy / pr, 0.f};
            n.z = std::sqrt(std::max(0.f, 1.f - n.x * n.x - n.y * n.y));
            const Vec3 q = Mat3::rotX(0.9f).apply(n);
            const float clouds = smoothstep(0.48f, 0.72f, fbm(Vec3{q.x * 26.f, q.y * 60.f, q.z * 26.f}, 7104, 5));
            const Vec3 albedo = mix(rgb(0x123a7a), rgb(0xc8d4e8), clouds);
            const float ndl = dot(n, light);
            const float day = smoothstep(-0.06f, 0.28f, ndl);
            Vec3 c = albedo * (day * (0.15f + 0.9f * std::max(ndl, 0.f))) + Vec3{0.004f, 0.006f, 0.014f};
            const float rim = std::pow(1.f - n.z, 8.f) * limbLit;
            c = c + Vec3{0.35f, 0.62f, 1.f} * (0.9f * rim);
            px = px * (1.f - cover) + c * cover;
        }
    }

    QImage img(width, kCockpitH * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    for (int y = 0; y < rows; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = packPremultiplied(at(x, y), 1.f);
    }
    return img;
}

}  // namespace picturegen

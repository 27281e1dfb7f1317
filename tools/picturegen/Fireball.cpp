// fireball.gif: the blast of a crash.
#include "Noise.h"
#include "Pictures.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace picturegen {

// Builds each frame in two passes: noise shapes and colours the fire pixel by pixel, then a
// painter lays the flash and the embers on top. All motion follows t, which runs from 0 in the
// first frame to 1 in the last.
std::vector<QImage> paintFireball(int scale)
{
    const float s = float(scale);
    constexpr int kW = 71, kH = 100, kFrames = 17;
    constexpr float kBaseY = 72.f;
    Rng rng(6101);
    struct Ember {
        float angle, speed;
    };
    std::vector<Ember> embers;
    for (int i = 0; i < 10; ++i)
        embers.push_back({rng.uniform(0.f, 2.f * std::numbers::pi_v<float>), rng.uniform(10.f, 46.f)});

    std::vector<QImage> frames;
    for (int f = 0; f < kFrames; ++f) {
        const float t = float(f) / (kFrames - 1);
        const float radius = 7.f + 27.f * (1.f - std::exp(-t * 4.f));
        const float cx = kW * 0.5f, cy = kBaseY - 30.f * t;  // hot gas rises
        const float heat = std::exp(-t * 2.1f);
        // The fade would end at 1.1, past the last frame, so a little smoke is still left there.
        const float fade = 1.f - smoothstep(0.5f, 1.1f, t);
        QImage img = blankImage(kW * scale, kH * scale);
        for (int y = 0; y < img.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const float ux = (x + 0.5f) / s, uy = (y + 0.5f) / s;
                const float dx = (ux - cx) / radius;
                const float dy = (uy - cy) / (radius * (1.f + 0.25f * t));
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d > 1.6f)
                    continue;
                // Moving the sample point down through the noise makes the pattern climb, by 1.6 /
                // 0.11 or about 14.5 units over the animation; the third coordinate changes its
                // shape meanwhile.
                const Vec3 q{ux * 0.11f, uy * 0.11f + t * 1.6f, t * 1.8f};
                const float n = fbm(q, 6102, 4);
                // The noise makes the edge ragged. For n between 0 and 1 it shifts d by at most
                // 0.375, so nothing is left beyond 1.395 and the cutoff at 1.6 loses no fire.
                const float body = 1.f - smoothstep(0.62f, 1.02f, d + (n - 0.5f) * 0.75f);
                if (body <= 0.f)
                    continue;
                // With d = 0 and n = 0.5 this is 1.2 * heat: clamped to 1 in the first frame,
                // about 0.15 in the last, which falls into the smoke colours.
                const float temp = clamp01(heat * (1.2f - 0.7f * d) * (0.55f + 0.9f * n));
                Vec3 c;
                if (temp > 0.75f)
                    c = mix(rgb(0xffd24a), rgb(0xfffbe8), (temp - 0.75f) / 0.25f);
                else if (temp > 0.45f)
                    c = mix(rgb(0xff7a18), rgb(0xffd24a), (temp - 0.45f) / 0.3f);
                else if (temp > 0.2f)
                    c = mix(rgb(0xa8200c), rgb(0xff7a18), (temp - 0.2f) / 0.25f);
                else
                    c = mix(rgb(0x4a403a), rgb(0xa8200c), temp / 0.2f);
                // Cooling smoke is thinner than flame.
                const float density = body * fade * mixf(0.65f, 1.f, smoothstep(0.1f, 0.35f, temp));
                line[x] = packPremultiplied(c * density, density);
            }
        }
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        if (scale != 1)
            p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        if (f <= 1) {
            // The first flash outshines everything.
            const qreal r = 16.0 + 9.0 * f;
            QRadialGradient flash(QPointF(cx, cy), r);
            for (int i = 0; i <= 6; ++i) {
                // The second factor brings the alpha to exactly 0 at the rim, where the
                // exponential alone would leave about 5 percent and a visible edge.
                const qreal k = i / 6.0, fall = std::exp(-k * k * 3.0) * (1.0 - k * k);
                flash.setColorAt(k, QColor(255, int(250 - 90 * k), int(225 - 200 * k), int((255 - 60 * f) * fall)));
            }
            p.setBrush(flash);
            p.drawEllipse(QPointF(cx, cy), r, r);
        }
        // With 17 frames this covers frames 1 to 8, since 9 / 16 is already 0.5625.
        if (f >= 1 && t < 0.55f) {
            // Embers thrown out of the blast, arcing down as they cool.
            const float life = 1.f - t / 0.55f;
            for (const Ember& e : embers) {
                // The square root throws the embers out fast and then slows them. Their height is
                // measured from kBaseY, so they do not rise with the fireball.
                const float travel = e.speed * std::sqrt(t) + 4.f;
                const QPointF at(cx + std::cos(e.angle) * travel,
                                 kBaseY + std::sin(e.angle) * travel * 0.9f + 26.f * t * t);
                QRadialGradient g(at, 1.9);
                g.setColorAt(0, QColor(255, 244, 200, int(255 * life)));
                g.setColorAt(0.5, QColor(255, 170, 60, int(170 * life)));
                g.setColorAt(1, QColor(255, 120, 30, 0));
                p.setBrush(g);
                p.drawEllipse(at, 1.9, 1.9);
            }
        }
        p.end();
        frames.push_back(img);
    }
    return frames;
}

}  // namespace picturegen

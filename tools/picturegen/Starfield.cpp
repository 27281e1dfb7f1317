// starfield.pixels: the warp streaks behind the main menu.
#include "Noise.h"
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace picturegen {

// Warp streaks: lines fly out of the vanishing point and grow longer,
// wider and brighter the further out they are.
QImage paintStarfield(int scale)
{
    QImage img(800 * scale, 450 * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (scale != 1)
        p.scale(scale, scale);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    const QPointF c(400, 225);
    const qreal rMax = std::hypot(400.0, 225.0);
    Rng rng(4101);

    QRadialGradient core(c, 90);
    for (int i = 0; i <= 8; ++i) {
        const qreal t = i / 8.0;
        core.setColorAt(t, QColor(255, 255, 255, int(30 * std::exp(-t * t * 5.0) * (1.0 - t))));
    }
    p.fillRect(QRect(0, 0, 800, 450), core);

    p.setPen(Qt::NoPen);
    for (int i = 0; i < 1100; ++i) {
        const qreal angle = rng.uniform(0.f, 2.f * std::numbers::pi_v<float>);
        const qreal outer = rMax * (0.08 + 1.0 * std::pow(rng.uniform(), 0.6));
        const qreal reach = std::min(outer / rMax, 1.0);
        const qreal len = outer * rng.uniform(0.1f, 0.4f) * (0.4 + 0.6 * reach);
        const qreal inner = outer - len;
        const int level = int(255 * std::min(1.0, (0.12 + 0.88 * std::pow(reach, 1.7)) * rng.uniform(0.45f, 1.f)));
        const qreal width = 0.45 + 2.0 * std::pow(reach, 1.6) * rng.uniform(0.5f, 1.f);
        const QPointF dir(std::cos(angle), std::sin(angle)), side(-dir.y(), dir.x());
        const QPointF a = c + dir * inner, b = c + dir * outer;
        QPainterPath streak;
        streak.moveTo(a + side * (width * 0.1));
        streak.lineTo(b + side * (width * 0.5));
        streak.quadTo(b + dir * width * 0.6, b - side * (width * 0.5));
        streak.lineTo(a - side * (width * 0.1));
        streak.closeSubpath();
        QLinearGradient g(a, b);
        g.setColorAt(0, QColor(level, level, level, 0));
        g.setColorAt(1, QColor(level, level, level, 255));
        p.setBrush(g);
        p.drawPath(streak);
    }
    for (int i = 0; i < 260; ++i) {
        const QPointF at(rng.uniform(0, 800), rng.uniform(0, 450));
        const int level = int(60 + 120 * rng.uniform());
        p.setBrush(QColor(level, level, level));
        p.drawEllipse(at, 0.6, 0.6);
    }
    p.end();
    // Fully opaque, so no alpha channel in the file.
    // Black and white, stored as grey: a third of the bytes for the main
    // menu to unpack before it can show its first frame.
    return img.convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace picturegen

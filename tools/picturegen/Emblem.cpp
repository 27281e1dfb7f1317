// emblem.pixels: the mission patch of the main menu.
#include "Pictures.h"
#include "Scenery.h"

#include <QConicalGradient>
#include <QFontMetricsF>
#include <QRadialGradient>

#include <numbers>
#include <vector>

namespace picturegen {

namespace {

// Lays a text along a circle letter by letter: one pass measures the widths and the total run, the
// second turns the painter about the centre for each letter and draws it upright at the radius.
// paintEmblem uses it for both arcs of the patch's band. The font must be sized in pixels, since
// pixelSize() gives -1 otherwise and the spacing would turn negative.
void drawArcText(QPainter& p, const QString& text, QPointF centre, qreal radius, bool bottom, const QFont& font)
{
    const QFontMetricsF fm(font);
    const qreal spacing = font.pixelSize() * 0.18;
    std::vector<qreal> widths;
    qreal total = 0;
    for (QChar ch : text) {
        widths.push_back(fm.horizontalAdvance(ch));
        total += widths.back() + spacing;
    }
    // No gap follows the last letter; counting it would push the text off centre by half a gap.
    total -= spacing;
    // Baselines are shifted by half the capital height, so capitals straddle the radius on either
    // arc.
    const qreal capMid = fm.capHeight() * 0.5;
    qreal run = -total * 0.5;
    p.setFont(font);
    for (int i = 0; i < text.size(); ++i) {
        const qreal mid = run + widths[size_t(i)] * 0.5;
        // Arc length to degrees: a letter centred 50 units along at radius 101 turns by about
        // 28.4.
        const qreal angle = mid / radius * 180.0 / std::numbers::pi;
        p.save();
        p.translate(centre);
        if (bottom) {
            // Positive angles turn clockwise, which at the bottom leads left; the negated angle
            // keeps the text reading left to right.
            p.rotate(-angle);
            p.drawText(QPointF(-widths[size_t(i)] * 0.5, radius + capMid), QString(text[i]));
        } else {
            p.rotate(angle);
            p.drawText(QPointF(-widths[size_t(i)] * 0.5, -radius + capMid), QString(text[i]));
        }
        p.restore();
        run += widths[size_t(i)] + spacing;
    }
}

}  // namespace

QImage paintEmblem(const Fonts& fonts, int scale, const QString& mission)
{
    QImage img = blankImage(250 * scale, 250 * scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (scale != 1)
        p.scale(scale, scale);
    const QPointF c(125, 125);

    QConicalGradient gold(c, 30);
    const QColor goldHi(0xf3, 0xd9, 0x8a), goldLo(0x8c, 0x66, 0x1e);
    // Stops alternate light, dark, light, dark, light; equal ends hide the seam where the sweep
    // closes.
    for (int i = 0; i <= 4; ++i)
        gold.setColorAt(i / 4.0, i % 2 ? goldLo : goldHi);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(c, 124.5, 124.5);

    QRadialGradient band(c, 116);
    band.setColorAt(0.7, QColor(0x1c, 0x2e, 0x66));
    band.setColorAt(1.0, QColor(0x0c, 0x16, 0x3a));
    p.setBrush(QColor(0x0a, 0x0c, 0x12));
    p.drawEllipse(c, 117, 117);
    p.setBrush(band);
    p.drawEllipse(c, 115.5, 115.5);

    p.setBrush(gold);
    p.drawEllipse(c, 88, 88);
    p.setBrush(QColor(0x0a, 0x0c, 0x12));
    p.drawEllipse(c, 85, 85);

    QPainterPath inner;
    inner.addEllipse(c, 84, 84);
    p.save();
    // The clip keeps the ground, whose circle reaches far below the patch, inside the disc;
    // restore() lifts it before the trim and lettering.
    p.setClipPath(inner);
    QRadialGradient space(QPointF(110, 80), 120);
    space.setColorAt(0, QColor(0x1a, 0x2c, 0x62));
    space.setColorAt(1, QColor(0x03, 0x06, 0x12));
    p.setBrush(space);
    p.drawEllipse(c, 84, 84);
    sprinkleStars(p, inner, 70, 2101, 1.2);
    drawSmallEarth(p, QPointF(168, 82), 13);
    drawLunarGround(p, QPointF(125, 345), 168, QRectF(122, 184, 66, 15));
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(QPointF(108, 190), 20, 3.5);
    drawLander(p, QPointF(108, 122), 0.82, 0.55);
    p.restore();

    // Gold trim around the inner disc.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xf3, 0xd9, 0x8a, 120), 1));
    p.drawEllipse(c, 86.5, 86.5);

    const QFont font = boldFont(fonts.sans, 18);
    p.setPen(QColor(0xf6, 0xe6, 0xb0));
    drawArcText(p, QStringLiteral("KRATERFAHRT"), c, 101, false, font);
    drawArcText(p, mission, c, 101, true, font);
    p.setPen(Qt::NoPen);
    p.setBrush(goldHi);
    p.drawPath(starShape(QPointF(23.5, 125), 7, 3, 5));
    p.drawPath(starShape(QPointF(226.5, 125), 7, 3, 5));
    p.end();
    return img;
}

}  // namespace picturegen

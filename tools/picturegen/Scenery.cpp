/*
 * Draws the pieces of scenery that pictures are composed from, as vector shapes through the
 * caller's painter, so they follow whatever transform and clip it has set. drawLander puts the
 * painter's state back completely. The stars, the ground and the small earth leave their pen and
 * brush behind, so a caller must set its own before drawing on. starShape paints nothing and only
 * returns a path. The one random part, the stars, is driven by a seed passed in by the caller.
 */
#include "Scenery.h"

#include "Noise.h"

#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace picturegen {

// The point `at` is the lander's own origin, just below the joint between its two stages, not its
// feet. In local units the feet reach down to about 41 and the dish up to about -48, so the whole
// craft is some 90 units tall times scale. Later shapes cover earlier ones, which makes the
// drawing order part of the design.
void drawLander(QPainter& p, QPointF at, qreal scale, qreal flame)
{
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    const QPen outline(QColor(0x0e, 0x12, 0x19), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    if (flame > 0.0) {
        QPainterPath plume;
        plume.moveTo(-9, 29);
        // The tip sits at 32 + 44 * flame: a flame of 0.75 ends at y = 65 and a full one at 76.
        // Zero or less draws no plume at all.
        plume.cubicTo(-12, 40 + 20 * flame, -3, 30 + 38 * flame, 0, 32 + 44 * flame);
        plume.cubicTo(3, 30 + 38 * flame, 12, 40 + 20 * flame, 9, 29);
        plume.closeSubpath();
        // The radius grows with the flame, so the colours stretch along with the plume and have
        // nearly faded out at its tip.
        QRadialGradient g(QPointF(0, 31), 10 + 44 * flame, QPointF(0, 30));
        g.setColorAt(0.0, QColor(255, 255, 240, 255));
        g.setColorAt(0.25, QColor(255, 226, 140, 240));
        g.setColorAt(0.6, QColor(255, 140, 50, 170));
        g.setColorAt(1.0, QColor(255, 80, 20, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(plume);
    }

    // Legs first, the stages cover their upper ends.
    p.setPen(QPen(QColor(0x1a, 0x1f, 0x27), 5.2, Qt::SolidLine, Qt::RoundCap));
    // Multiplying x by side mirrors each shape, so one set of coordinates serves both sides.
    for (int side : {-1, 1}) {
        p.drawLine(QPointF(26 * side, 6), QPointF(45 * side, 37));
        p.drawLine(QPointF(20 * side, 18), QPointF(41 * side, 33));
    }
    // The same lines again, 3.0 wide over 5.2, leave a dark edge of 1.1 on either side of each
    // strut.
    p.setPen(QPen(QColor(0xa8, 0xb0, 0xbd), 3.0, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
        p.drawLine(QPointF(26 * side, 6), QPointF(45 * side, 37));
        p.drawLine(QPointF(20 * side, 18), QPointF(41 * side, 33));
    }
    p.setPen(outline);
    p.setBrush(QColor(0xc4, 0xcb, 0xd6));
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(46 * side, 38.5), 7, 2.6);

    // Engine bell.
    QLinearGradient bell(-12, 0, 12, 0);
    bell.setColorAt(0, QColor(0x6a, 0x70, 0x7a));
    bell.setColorAt(1, QColor(0x25, 0x29, 0x30));
    p.setBrush(bell);
    // The top of the bell at y = 20 lies under the descent stage, which reaches down to 21, so no
    // gap shows between them.
    p.drawPolygon(QPolygonF{{-7, 20}, {7, 20}, {11, 30}, {-11, 30}});

    // Descent stage in gold foil.
    QLinearGradient foil(-32, -4, 32, 20);
    foil.setColorAt(0.0, QColor(0xf6, 0xdc, 0x86));
    foil.setColorAt(0.45, QColor(0xd2, 0x9e, 0x34));
    foil.setColorAt(1.0, QColor(0x7e, 0x55, 0x16));
    p.setBrush(foil);
    p.drawPolygon(QPolygonF{{-30, -4}, {30, -4}, {33, 4}, {30, 21}, {-30, 21}, {-33, 4}});
    p.setPen(QPen(QColor(0x5c, 0x3c, 0x0c, 150), 1.0));
    p.drawLine(QPointF(-12, -3), QPointF(-12, 20));
    p.drawLine(QPointF(12, -3), QPointF(12, 20));
    p.drawLine(QPointF(-32, 4), QPointF(32, 4));

    // Ascent stage.
    QLinearGradient hull(-26, -34, 26, 0);
    hull.setColorAt(0.0, QColor(0xf2, 0xf4, 0xf8));
    hull.setColorAt(0.55, QColor(0xb8, 0xbf, 0xca));
    hull.setColorAt(1.0, QColor(0x6c, 0x74, 0x82));
    p.setPen(outline);
    p.setBrush(hull);
    // The lower edge at y = -4 meets the top of the descent stage, so moving either one means
    // moving both.
    p.drawPolygon(QPolygonF{{-24, -4}, {-27, -17}, {-16, -33}, {12, -33}, {25, -21}, {26, -4}});
    p.setBrush(QColor(0x8c, 0x94, 0xa2));
    p.drawRect(QRectF(-5, -39, 10, 6));
    p.setBrush(QColor(0x18, 0x22, 0x34));
    p.drawPolygon(QPolygonF{{-15, -27}, {-6, -27}, {-10, -19}});
    p.drawPolygon(QPolygonF{{6, -27}, {15, -27}, {10, -19}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    // Only the left window gets a glint, in keeping with the hull gradient, which is lightest at
    // the upper left.
    p.drawPolygon(QPolygonF{{-14, -26.5}, {-10, -26.5}, {-12.5, -23}});
    p.setPen(outline);
    p.setBrush(QColor(0x9a, 0xa2, 0xaf));
    p.drawRect(QRectF(-5, -15, 10, 9));
    // Antenna and thruster quads.
    p.setPen(QPen(QColor(0xd0, 0xd6, 0xde), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, -33), QPointF(20, -45));
    p.setPen(outline);
    p.setBrush(QColor(0xe4, 0xe8, 0xee));
    p.drawEllipse(QPointF(20.5, -46), 4.5, 2.2);
    p.setPen(QPen(QColor(0x3a, 0x40, 0x4a), 1.8, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
        p.drawLine(QPointF(27 * side, -18), QPointF(33 * side, -18));
        p.drawLine(QPointF(30 * side, -21), QPointF(30 * side, -15));
    }
    p.restore();
}

// Here count is the number of tries, not of stars: points are thrown into the bounding box and
// dropped when they miss the area. A dropped point draws no brightness number, so changing the
// area also moves the stars that follow.
void sprinkleStars(QPainter& p, const QPainterPath& area, int count, uint64_t seed, qreal maxSize)
{
    Rng rng(seed);
    const QRectF box = area.boundingRect();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(box.left() + rng.uniform() * box.width(), box.top() + rng.uniform() * box.height());
        if (!area.contains(at))
            continue;
        // Cubing makes most stars faint and small. A draw of 0.5 gives 0.125, which with maxSize
        // 1.6 means a radius of 0.55 and an alpha of 110.
        const float b = std::pow(rng.uniform(), 3.f);
        const qreal r = 0.35 + maxSize * b;
        p.setBrush(QColor(255, 255, 255, int(90 + 165 * b)));
        p.drawEllipse(at, r, r);
    }
}

// The horizon is the upper edge of a large disc, so horizonCentre lies far below the visible
// ground and the skyline peaks at its y minus horizonRadius.
void drawLunarGround(QPainter& p, QPointF horizonCentre, qreal horizonRadius, QRectF crater)
{
    QRadialGradient soil(horizonCentre, horizonRadius);
    soil.setFocalPoint(horizonCentre.x() - horizonRadius * 0.3, horizonCentre.y() - horizonRadius);
    soil.setColorAt(0.0, QColor(0x5a, 0x5e, 0x66));
    soil.setColorAt(0.85, QColor(0x8e, 0x93, 0x9c));
    soil.setColorAt(1.0, QColor(0xc6, 0xca, 0xd0));
    p.setPen(Qt::NoPen);
    p.setBrush(soil);
    p.drawEllipse(horizonCentre, horizonRadius, horizonRadius);

    // The rim catches the sun on its far wall; the near wall is in shadow.
    QLinearGradient bowl(crater.topLeft(), crater.bottomLeft());
    bowl.setColorAt(0.0, QColor(0x2c, 0x2f, 0x36));
    bowl.setColorAt(1.0, QColor(0x7c, 0x81, 0x8b));
    p.setBrush(QColor(0xd6, 0xda, 0xe0));
    // Drawn first and slightly larger, this ellipse shows around the bowl as a light rim, 3 units
    // wide at the sides and 2 at top and bottom.
    p.drawEllipse(crater.adjusted(-3, -2, 3, 2));
    p.setBrush(bowl);
    p.drawEllipse(crater);
    p.setBrush(QColor(0x4a, 0x4e, 0x56, 140));
    // The insets are fractions of the crater, so the dark patch keeps its off-centre place at any
    // size; a width of 118 moves its left edge in by about 21.
    p.drawEllipse(
        crater.adjusted(crater.width() * 0.18, crater.height() * 0.3, -crater.width() * 0.3, -crater.height() * 0.05));
}

// Corners alternate between the outer and inner radius, 180 / points degrees apart. Four points
// give eight corners 45 degrees apart, and with a turn of 0 the first tip points right.
QPainterPath starShape(QPointF c, qreal outer, qreal inner, int points, qreal turnDeg)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal a = (turnDeg + i * 180.0 / points) * std::numbers::pi / 180.0;
        const qreal r = i % 2 ? inner : outer;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// All offsets and radii are multiples of r, so the picture looks the same at any size.
void drawSmallEarth(QPainter& p, QPointF c, qreal r)
{
    QRadialGradient sea(c + QPointF(-r * 0.35, -r * 0.35), r * 1.3);
    sea.setColorAt(0, QColor(0x6c, 0xb4, 0xff));
    sea.setColorAt(1, QColor(0x12, 0x3c, 0x8c));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(c, r, r);
    p.save();
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    // Keeps land, clouds and the night shade from spilling over the edge of the globe. This clip
    // replaces the caller's until the restore, so the globe should lie within the caller's own
    // clip.
    p.setClipPath(disc);
    p.setBrush(QColor(0x4c, 0x9a, 0x48));
    p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.1), r * 0.42, r * 0.3);
    p.drawEllipse(c + QPointF(r * 0.25, r * 0.35), r * 0.3, r * 0.22);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(c + QPointF(-r * 0.1, -r * 0.62), r * 0.6, r * 0.12);
    p.drawEllipse(c + QPointF(r * 0.2, r * 0.05), r * 0.45, r * 0.1);
    // Night side: the sun is to the upper left.
    p.setBrush(QColor(2, 6, 18, 190));
    // The shade is a disc slightly larger than the globe and shifted by about 0.71 r to the lower
    // right. It leaves a lit crescent about 0.66 r wide at its thickest, or 13 units for r = 20.
    p.drawEllipse(c + QPointF(r * 0.55, r * 0.45), r * 1.05, r * 1.05);
    p.restore();
}

}  // namespace picturegen

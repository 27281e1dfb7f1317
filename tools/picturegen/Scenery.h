// Pieces of scenery that several pictures share.
#pragma once

#include <QPainter>
#include <QPainterPath>

#include <cstdint>

namespace picturegen {

// The lander in a 100-unit box, origin at the middle of the descent stage;
// flame 0..1 sets the length of the exhaust plume.
void drawLander(QPainter& p, QPointF at, qreal scale, qreal flame);

void sprinkleStars(QPainter& p, const QPainterPath& area, int count, uint64_t seed, qreal maxSize);

// A lunar plain bending away under a curved horizon, with one large crater.
void drawLunarGround(QPainter& p, QPointF horizonCentre, qreal horizonRadius, QRectF crater);

QPainterPath starShape(QPointF c, qreal outer, qreal inner, int points, qreal turnDeg = -90);

// The Earth as seen from the Moon, its night side to the lower right.
void drawSmallEarth(QPainter& p, QPointF c, qreal r);

}  // namespace picturegen

// The glow around a lit lamp: the speed gauge paints it live, and the
// picture generator paints it into the cockpit's lamps and keys, so that
// both kinds of lamp light up alike.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRadialGradient>

namespace vcl {

// Fills the disc of `radius` round `centre` with `colour` at `alpha`, held
// out to `fadeFrom` of the radius and fading to nothing at the rim. Leaves
// the painter's pen off.
inline void paintHalo(QPainter& painter, QPointF centre, qreal radius, QColor colour, int alpha, qreal fadeFrom = 0)
{
    QRadialGradient halo(centre, radius);
    colour.setAlpha(alpha);
    halo.setColorAt(fadeFrom, colour);
    colour.setAlpha(0);
    halo.setColorAt(1, colour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, radius, radius);
}

}  // namespace vcl

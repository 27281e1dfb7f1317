// The desktop and window icon, at any size.
#include "Pictures.h"
#include "Scenery.h"

#include <QLinearGradient>

namespace picturegen {

QImage paintIcon(int size)
{
    QImage img = blankImage(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(6, 6, 244, 244), 50, 50);

    QLinearGradient sky(0, 6, 0, 250);
    sky.setColorAt(0.0, QColor(0x16, 0x2a, 0x5c));
    sky.setColorAt(0.7, QColor(0x06, 0x0b, 0x1c));
    p.fillPath(tile, sky);
    p.save();
    p.setClipPath(tile);
    sprinkleStars(p, tile, 80, 3101, 1.6);
    drawSmallEarth(p, QPointF(196, 62), 20);
    // The ground is the cap of a circle whose top lies at y = 520 - 330 = 190; the tile clip hides
    // what falls outside.
    drawLunarGround(p, QPointF(128, 520), 330, QRectF(78, 198, 118, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawEllipse(QPointF(124, 206), 34, 5);
    // The feet end near y = 110 + 1.6 * 41 = 176, so the lander still hovers above the ground at
    // 190.
    drawLander(p, QPointF(124, 110), 1.6, 0.75);
    // Without this restore the clip would cut off the outer half of the dark edge line.
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), 2));
    p.drawRoundedRect(QRectF(7, 7, 242, 242), 49, 49);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.2));
    p.drawPath(tile);
    p.end();
    return img;
}

}  // namespace picturegen

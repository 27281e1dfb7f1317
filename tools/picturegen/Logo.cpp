// logo.pixels: the game's name with an orbit around it.
#include "Pictures.h"
#include "Scenery.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace picturegen {

QImage paintLogo(const Fonts& fonts, int scale)
{
    QImage img = blankImage(250 * scale, 70 * scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (scale != 1)
        p.scale(scale, scale);
    const QColor cyan(0xa0, 0xff, 0xff);
    auto cyanAlpha = [&cyan](int a) { return QColor(cyan.red(), cyan.green(), cyan.blue(), a); };

    // The word leans forward a little, as if already under way.
    QFont font = boldFont(fonts.sans, 40);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    QPainterPath word;
    word.addText(0, 0, font, QStringLiteral("KRATERFAHRT"));
    const QRectF wb = word.boundingRect();
    const QRectF target(12, 19, 226, 28);
    QTransform fit;
    fit.translate(target.left(), target.top());
    fit.shear(-0.16, 0);
    fit.scale(target.width() / wb.width(), target.height() / wb.height());
    fit.translate(-wb.left(), -wb.top());
    fit = QTransform::fromTranslate(0.16 * target.height() * 0.5, 0) * fit;
    word = fit.map(word);

    // An orbit around the word: its far half thin and behind the letters,
    // its near half a swelling crescent in front of them.
    const QPointF centre(125, 34);
    QTransform tilt;
    tilt.translate(centre.x(), centre.y());
    tilt.rotate(-7);
    QPainterPath orbit;
    orbit.addEllipse(QPointF(0, 0), 121, 25);
    QPainterPath inner;
    inner.addEllipse(QPointF(0, -4.5), 119, 23);
    QPainterPath upperHalf, lowerHalf;
    upperHalf.addRect(QRectF(-130, -40, 260, 40));
    lowerHalf.addRect(QRectF(-130, 0, 260, 40));

    p.setPen(QPen(cyanAlpha(110), 1.2));
    p.setBrush(Qt::NoBrush);
    p.save();
    p.setTransform(tilt, true);
    p.setClipPath(upperHalf);
    p.drawEllipse(QPointF(0, 0), 121, 25);
    p.restore();

    p.setPen(Qt::NoPen);
    p.setBrush(cyan);
    p.drawPath(word);

    const QPainterPath crescent = tilt.map(orbit.subtracted(inner).intersected(lowerHalf));
    QLinearGradient fade(0, 0, 250, 0);
    fade.setColorAt(0.0, cyanAlpha(60));
    fade.setColorAt(0.5, cyanAlpha(230));
    fade.setColorAt(1.0, cyanAlpha(120));
    p.setBrush(fade);
    p.drawPath(crescent);

    // A spark riding the orbit on its way round.
    const QPointF spark = tilt.map(QPointF(117.5, 6.f));
    QRadialGradient glow(spark, 6.5);
    glow.setColorAt(0, QColor(255, 255, 255, 220));
    glow.setColorAt(0.4, cyanAlpha(90));
    glow.setColorAt(1, cyanAlpha(0));
    p.setBrush(glow);
    p.drawEllipse(spark, 6.5, 6.5);
    p.setBrush(QColor(240, 255, 255));
    p.drawPath(starShape(spark, 5.5, 1.1, 4, 0));
    p.end();
    return img;
}

}  // namespace picturegen

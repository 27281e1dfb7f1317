// cockpit.gif: the console, its blinking lights and the view out.
#include "Cockpit.h"

#include "Canvas.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <utility>

namespace picturegen {

namespace {

// Paints what is the same in every frame, back to front, in client coordinates. The caller must
// already have scaled the painter and moved it by kCockpitShift.
void paintCockpitStatic(QPainter& p)
{
    const QPainterPath glass = canopyGlass();
    QPainterPath everything;
    // Reaches from -40 to 1138 across and -40 to 642 down. The picture shows -28 to 1110 by -27 to
    // 615 in client coordinates, so no edge of this rectangle is visible.
    everything.addRect(-40, -40, kCockpitW + 40, kCockpitH + 40);
    const QPainterPath frame = everything.subtracted(glass);

    // Faint reflections on the side panes only, away from the headline.
    p.save();
    p.setClipPath(glass);
    for (const auto& band : {std::array<QPointF, 4>{{{20, 250}, {70, 250}, {180, 20}, {150, 20}}},
                             std::array<QPointF, 4>{{{860, 250}, {900, 250}, {990, 60}, {970, 60}}}}) {
        QPainterPath sheen;
        sheen.addPolygon(QPolygonF{band[0], band[1], band[2], band[3]});
        p.fillPath(sheen, QColor(170, 200, 255, 9));
    }
    p.restore();

    // Canopy frame.
    p.save();
    p.setClipPath(frame);
    QLinearGradient metal(0, -27, 0, 280);
    metal.setColorAt(0, QColor(0x12, 0x15, 0x1b));
    metal.setColorAt(1, QColor(0x22, 0x27, 0x30));
    p.fillRect(QRectF(-40, -40, kCockpitW + 40, kCockpitH + 40), metal);
    p.setBrush(Qt::NoBrush);
    // A stroke straddles its path, and the clip keeps the half outside the glass: 6 px of this
    // pen, then 2 px of the lighter one next to the pane.
    p.setPen(QPen(QColor(0x2a, 0x31, 0x3c), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(glass);
    p.setPen(QPen(QColor(0x45, 0x4e, 0x5d), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(glass);
    p.restore();
    p.save();
    // The same outline clipped the other way leaves a 3 px dark line just inside the pane.
    p.setClipPath(glass);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x02, 0x03, 0x04), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(glass);
    p.restore();
    // Rivets down the struts.
    for (const auto& [bottom, top] :
         {std::pair<QPointF, QPointF>{{178, 290}, {201, -80}}, std::pair<QPointF, QPointF>{{824, 290}, {801, -80}}}) {
        for (qreal y = 10; y < 250; y += 34) {
            // Share of the way up the strut, which gives x on its slanting line. At y = 10 on the
            // left strut t is 280 / 370, about 0.76, so x is about 195.4.
            const qreal t = (bottom.y() - y) / (bottom.y() - top.y());
            const QPointF at(bottom.x() + (top.x() - bottom.x()) * t, y);
            drawScrew(p, at, 2.6, 45);
        }
    }

    // Console body.
    const QPainterPath console = consoleShape();
    QLinearGradient body(0, 160, 0, 605);
    body.setColorAt(0.0, QColor(0x2e, 0x35, 0x41));
    body.setColorAt(0.25, QColor(0x25, 0x2b, 0x35));
    body.setColorAt(1.0, QColor(0x13, 0x16, 0x1c));
    p.fillPath(console, body);
    // Window light falls mostly on the middle of the console.
    QRadialGradient wash(QPointF(500, 180), 520);
    wash.setColorAt(0, QColor(140, 170, 220, 18));
    wash.setColorAt(1, QColor(140, 170, 220, 0));
    p.fillPath(console, wash);
    // Glare shield lip with a lit top edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x10, 0x13, 0x18), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The dark lip goes down first, 2 px low; the thin light line then lands on its upper edge.
    p.drawPath(consoleTop().translated(0, 2));
    p.setPen(QPen(QColor(0x6c, 0x78, 0x8a), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(consoleTop().translated(0, -2));

    // Panel seams.
    drawGroove(p, {-30, 268}, {392, 268});
    drawGroove(p, {836, 268}, {1110, 268});
    drawGroove(p, {-30, 524}, {1110, 524});
    drawGroove(p, {203, 268}, {203, 524});
    drawGroove(p, {454, 506}, {454, 524});
    drawGroove(p, {790, 268}, {790, 524});
    drawGroove(p, {432, 524}, {432, 620});

    // Read-out recesses.
    QPainterPath cluster;
    cluster.addRoundedRect(kClusterScreen, 9, 9);
    QPainterPath tab;
    tab.addRoundedRect(kClusterTab, 6, 6);
    // Screen and tab overlap from x 736 to 772. United they have a single outline, so no lip or
    // shadow runs across the join.
    drawRecess(p, cluster.united(tab));
    QPainterPath timeScreen;
    timeScreen.addRoundedRect(kTimeScreen, 9, 9);
    drawRecess(p, timeScreen);
    QPainterPath strip;
    strip.addRoundedRect(kMessageStrip, 7, 7);
    drawRecess(p, strip);

    // Left side panel.
    for (int i = 0; i < 4; ++i)
        drawToggle(p, QPointF(32 + 40 * i, 318), i != 2);
    drawVent(p, QRectF(22, 464, 164, 46), 5);

    // Right side panel: toggles beside the label tab.
    drawToggle(p, QPointF(918, 300), true);
    drawToggle(p, QPointF(952, 300), false);
    drawVent(p, QRectF(812, 488, 130, 26), 3);

    // Screws at the plate corners.
    for (const QPointF& s : {QPointF(10, 278), QPointF(194, 278), QPointF(10, 514), QPointF(194, 514),
                             QPointF(800, 278), QPointF(992, 278), QPointF(800, 514), QPointF(992, 514),
                             QPointF(212, 514), QPointF(444, 514), QPointF(442, 536), QPointF(442, 570),
                             QPointF(992, 536), QPointF(992, 570), QPointF(464, 514), QPointF(780, 514)})
        drawScrew(p, s, 3.6, 20 + 37 * s.x());
}

// A light's blink pattern: bit n set means lit in frame n.  Frame 0 is the
// one the game shows, so the patterns keep it pleasantly mixed.
struct Indicator {
    QColor colour;
    unsigned litFrames;
    // For 0b1000, shifting by frame 3 leaves 1, so that light is on in frame 3 alone. The frame
    // must not be negative or reach the bit width of unsigned.
    bool litIn(int frame) const { return (litFrames >> frame) & 1u; }
};

// One tile of the warning row: a dark surround, a glass inset by 2.5 px, and a pale strip along
// its top that is fainter when the tile is off.
void drawAnnunciator(QPainter& p, const QRectF& r, QColor colour, bool on)
{
    p.setPen(QPen(QColor(0x06, 0x07, 0x09), 1.2));
    p.setBrush(QColor(0x0c, 0x0e, 0x12));
    p.drawRoundedRect(r, 3, 3);
    const QRectF glassRect = r.adjusted(2.5, 2.5, -2.5, -2.5);
    QRadialGradient glow(glassRect.center(), glassRect.width() * 0.62);
    // Qt's factors are percentages, so darker(560) divides the brightness by 5.6. An unlit tile
    // thus keeps a trace of its own colour.
    glow.setColorAt(0, on ? colour.lighter(115) : colour.darker(560));
    glow.setColorAt(1, on ? colour.darker(230) : colour.darker(900));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRoundedRect(glassRect, 1.5, 1.5);
    p.setBrush(QColor(255, 255, 255, on ? 50 : 14));
    p.drawRoundedRect(QRectF(glassRect.left() + 1, glassRect.top() + 1, glassRect.width() - 2, 2.5), 1, 1);
}

// Draws what changes between frames, over the panels that paintCockpitStatic has laid down and in
// the same coordinates. The frame must be 0 to 3, as it indexes the gauge swing unchecked.
void paintCockpitLights(QPainter& p, int frame)
{
    const QColor green(0x3c, 0xf0, 0x64), amber(0xff, 0xb0, 0x28), red(0xff, 0x40, 0x30), cyan(0x40, 0xd8, 0xff),
        blue(0x50, 0x80, 0xff);

    // Above the switch bank, and in a column beside the scope.
    const std::array<Indicator, 4> bank{{{green, 0b1111}, {amber, 0b0101}, {green, 0b1111}, {red, 0b1000}}};
    // The spacing matches the left-hand toggles, so each lamp sits 28 px above its switch; move
    // both together.
    for (size_t i = 0; i < bank.size(); ++i)
        drawLamp(p, QPointF(32 + 40 * int(i), 290), 4, bank[i].colour, bank[i].litIn(frame));
    const std::array<Indicator, 6> column{
        {{cyan, 0b1111}, {green, 0b0011}, {amber, 0b1001}, {green, 0b1111}, {red, 0b0100}, {blue, 0b0111}}};
    for (size_t i = 0; i < column.size(); ++i)
        drawLamp(p, QPointF(978, 356 + 24 * int(i)), 4, column[i].colour, column[i].litIn(frame));

    const std::array<Indicator, 5> keys{
        {{green, 0b1111}, {green, 0b0110}, {amber, 0b0001}, {cyan, 0b1111}, {red, 0b0000}}};
    // Five keys 46 px apart span x 218 to 440, between the seams at 203 and 454 and below the time
    // screen.
    for (size_t i = 0; i < keys.size(); ++i)
        drawKey(p, QRectF(218 + 46 * int(i), 452, 38, 28), keys[i].colour, keys[i].litIn(frame));

    const std::array<Indicator, 9> tiles{{{green, 0b1111},
                                          {amber, 0b0000},
                                          {green, 0b1010},
                                          {cyan, 0b1111},
                                          {amber, 0b0011},
                                          {green, 0b1111},
                                          {red, 0b0000},
                                          {blue, 0b1100},
                                          {green, 0b0101}}};
    for (size_t i = 0; i < tiles.size(); ++i)
        drawAnnunciator(p, QRectF(470 + 56 * int(i), 543, 44, 16), tiles[i].colour, tiles[i].litIn(frame));

    // Frame 0 leaves the needles at rest. The second gauge subtracts the swing, so the two move in
    // opposite directions: frame 1 gives 0.64 and 0.28.
    const std::array<qreal, 4> swing{0.0, 0.02, -0.015, 0.01};
    drawMiniGauge(p, QPointF(60, 405), 36, 0.62 + swing[size_t(frame)], QColor(0xff, 0x9a, 0x3c));
    drawMiniGauge(p, QPointF(146, 405), 36, 0.3 - swing[size_t(frame)], QColor(0x7c, 0xe0, 0xff));
    // Four steps of 90 degrees make a full turn (35, 125, 215, 305), so the loop closes without a
    // jump.
    drawScope(p, QPointF(890, 412), 54, 35 + 90 * frame);
}

}  // namespace

// Paints sky and panels once, then builds four frames from copies of them, adding the lights and
// finally the vignette. Each frame is kCockpitW by kCockpitH times scale.
std::vector<QImage> paintCockpit(int scale)
{
    QImage base = paintSky(scale);
    {
        QPainter p(&base);
        p.setRenderHint(QPainter::Antialiasing);
        if (scale != 1)
            p.scale(scale, scale);
        // Coming after the scaling, the shift counts in unscaled units: at scale 2 the client
        // origin lands on pixel (56, 54).
        p.translate(kCockpitShift);
        paintCockpitStatic(p);
    }
    // Darken the corners a little so the eye settles on the middle.
    QImage vignette = blankImage(kCockpitW * scale, kCockpitH * scale);
    {
        QPainter p(&vignette);
        if (scale != 1)
            p.scale(scale, scale);
        // This painter is not shifted, so the shift is added to the centre by hand. The middle
        // stays clear out to 396 px (0.55 of 720), and the farthest corner, about 690 px away,
        // falls just short of full strength.
        QRadialGradient g(QPointF(501, 290) + kCockpitShift, 720);
        g.setColorAt(0.55, QColor(0, 0, 0, 0));
        g.setColorAt(1.0, QColor(0, 0, 0, 120));
        p.fillRect(QRect(0, 0, kCockpitW, kCockpitH), g);
    }
    std::vector<QImage> frames;
    for (int f = 0; f < 4; ++f) {
        // A deep copy, so that one frame's lights do not show up in the next.
        QImage img = base.copy();
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        if (scale != 1)
            p.scale(scale, scale);
        p.translate(kCockpitShift);
        paintCockpitLights(p, f);
        // The vignette is already in final pixels; under the old transform it would be shifted,
        // and enlarged at scales above 1.
        p.resetTransform();
        p.drawImage(0, 0, vignette);
        // Painting has to end before the image is copied into the list, so that the copy can share
        // the finished pixels.
        p.end();
        frames.push_back(img);
    }
    return frames;
}

}  // namespace picturegen

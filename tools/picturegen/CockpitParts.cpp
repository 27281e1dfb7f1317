// The switches, lamps, gauges and screws on the cockpit's panels.
#include "Cockpit.h"

#include "vcl/Halo.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace picturegen {

// The slot runs through the centre, 0.7 r to either side. As y grows downward, slotDeg turns
// clockwise: 45 slants from upper left to lower right. Pen and brush stay changed, as with most of
// the parts here.
void drawScrew(QPainter& p, QPointF c, qreal r, qreal slotDeg)
{
    QRadialGradient g(c + QPointF(-r * 0.4, -r * 0.4), r * 1.6);
    g.setColorAt(0, QColor(0x8a, 0x93, 0xa1));
    g.setColorAt(1, QColor(0x2a, 0x2f, 0x37));
    p.setPen(QPen(QColor(0x0b, 0x0d, 0x11), 1));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    const qreal a = slotDeg * std::numbers::pi / 180.0;
    const QPointF d(std::cos(a) * r * 0.7, std::sin(a) * r * 0.7);
    p.setPen(QPen(QColor(0x14, 0x17, 0x1c), 1.3));
    p.drawLine(c - d, c + d);
}

// The light line is offset both right and down, so the same code gives a lit edge to horizontal
// and vertical seams alike.
void drawGroove(QPainter& p, QPointF a, QPointF b)
{
    p.setPen(QPen(QColor(0x0a, 0x0c, 0x10), 1.5));
    p.drawLine(a, b);
    p.setPen(QPen(QColor(0x3c, 0x44, 0x52), 1));
    p.drawLine(a + QPointF(1, 1.2), b + QPointF(1, 1.2));
}

// A recessed display: shadow under the top edge, light on the lower lip.
void drawRecess(QPainter& p, const QPainterPath& shape)
{
    // Pen and brush are put back at the end, so a recess leaves the caller's painter state as it
    // was.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x4c, 0x56, 0x66), 2));
    // Drawn before the dark face, which then covers all but a sliver at the lower right: the lit
    // lip.
    p.drawPath(shape.translated(0.8, 1.2));
    const QRectF box = shape.boundingRect();
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(0x0b, 0x0f, 0x16));
    g.setColorAt(1, QColor(0x06, 0x08, 0x0c));
    p.setPen(QPen(QColor(0x05, 0x06, 0x08), 1.5));
    p.setBrush(g);
    p.drawPath(shape);
    // The shape minus a copy of itself moved right and down leaves a strip along the top and left
    // edges, where the shadow falls.
    p.fillPath(shape.subtracted(shape.translated(2.5, 3.5)), QColor(0, 0, 0, 150));
    // A hint of glass catching the window light.
    QLinearGradient sheen(box.topLeft(), QPointF(box.left(), box.top() + box.height() * 0.4));
    sheen.setColorAt(0, QColor(120, 150, 200, 10));
    sheen.setColorAt(1, QColor(120, 150, 200, 0));
    p.fillPath(shape, sheen);
    p.restore();
}

void drawLamp(QPainter& p, QPointF c, qreal r, QColor colour, bool on)
{
    // The halo goes under the dome, so the lamp itself stays crisp. A lamp of radius 4 asks for a
    // halo of 18.
    if (on)
        vcl::paintHalo(p, c, r * 4.5, colour, 90);
    QRadialGradient dome(c + QPointF(-r * 0.3, -r * 0.3), r * 1.3);
    if (on) {
        dome.setColorAt(0, QColor(255, 255, 255));
        dome.setColorAt(0.35, colour.lighter(130));
        dome.setColorAt(1, colour.darker(130));
    } else {
        dome.setColorAt(0, colour.darker(300));
        dome.setColorAt(1, colour.darker(700));
    }
    p.setPen(QPen(QColor(0x08, 0x09, 0x0c), 1.2));
    p.setBrush(dome);
    p.drawEllipse(c, r, r);
    // A lit dome already has a white hot spot; an unlit one needs this small reflection to look
    // like glass.
    if (!on) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.3, r * 0.3);
    }
}

void drawToggle(QPainter& p, QPointF c, bool up)
{
    p.setPen(QPen(QColor(0x0a, 0x0c, 0x10), 1));
    QLinearGradient plate(c.x(), c.y() - 13, c.x(), c.y() + 13);
    plate.setColorAt(0, QColor(0x30, 0x36, 0x41));
    plate.setColorAt(1, QColor(0x1a, 0x1e, 0x25));
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(c.x() - 8, c.y() - 13, 16, 26), 3, 3);
    p.setBrush(QColor(0x0c, 0x0e, 0x12));
    p.drawEllipse(c, 4, 4);
    // Negative y points up on the screen, so an upward lever ends 10 px above the pivot.
    const QPointF tip = c + QPointF(0, up ? -10 : 10);
    p.setPen(QPen(QColor(0xb4, 0xbc, 0xc8), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, tip);
    QRadialGradient knob(tip + QPointF(-1, -1), 4);
    knob.setColorAt(0, QColor(0xf0, 0xf2, 0xf6));
    knob.setColorAt(1, QColor(0x70, 0x78, 0x86));
    p.setPen(QPen(QColor(0x14, 0x17, 0x1c), 0.8));
    p.setBrush(knob);
    p.drawEllipse(tip, 3.2, 3.2);
}

// A key cap with a lamp bar near its top. Bar and lower highlight are inset by fixed amounts, so r
// must be wider than 12 px; a width of 38 gives a 26 px bar.
void drawKey(QPainter& p, const QRectF& r, QColor lamp, bool on)
{
    p.setPen(QPen(QColor(0x08, 0x0a, 0x0d), 1.2));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x3e, 0x46, 0x53));
    g.setColorAt(1, QColor(0x22, 0x27, 0x2f));
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    const QRectF bar(r.left() + 6, r.top() + 5, r.width() - 12, 4);
    if (on)
        vcl::paintHalo(p, bar.center(), r.width() * 0.6, lamp, 70);
    p.setPen(Qt::NoPen);
    p.setBrush(on ? lamp.lighter(120) : lamp.darker(450));
    p.drawRoundedRect(bar, 1.5, 1.5);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    p.drawLine(QPointF(r.left() + 4, r.bottom() - 4), QPointF(r.right() - 4, r.bottom() - 4));
}

// Maps value 0 to 1 onto 270 degrees, clockwise from lower left (135) to lower right (405).
// Nothing clamps it, so a value outside that range carries the needle off the scale.
void drawMiniGauge(QPainter& p, QPointF c, qreal r, qreal value, QColor needle)
{
    QRadialGradient bezel(c + QPointF(-r * 0.3, -r * 0.4), r * 1.4);
    bezel.setColorAt(0, QColor(0x5a, 0x63, 0x72));
    bezel.setColorAt(1, QColor(0x16, 0x19, 0x1f));
    p.setPen(QPen(QColor(0x07, 0x08, 0x0b), 1.2));
    p.setBrush(bezel);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(0x07, 0x09, 0x0d));
    p.drawEllipse(c, r - 4, r - 4);
    // Eleven ticks 27 degrees apart cover the same 270 degrees as the needle. Numbers 0, 5 and 10
    // come out longer, thicker and brighter.
    for (int i = 0; i <= 10; ++i) {
        const qreal a = (135 + i * 27) * std::numbers::pi / 180.0;
        const QPointF d(std::cos(a), std::sin(a));
        p.setPen(QPen(QColor(220, 228, 240, i % 5 ? 110 : 190), i % 5 ? 1 : 1.6));
        p.drawLine(c + d * (r - 7), c + d * (r - (i % 5 ? 11 : 13)));
    }
    p.setPen(QPen(QColor(0xd0, 0x40, 0x30, 200), 2.2, Qt::SolidLine, Qt::FlatCap));
    // drawArc counts sixteenths of a degree, anticlockwise from three o'clock. Starting at the
    // scale's end and running back 40 degrees, the red zone covers values from about 0.85 to 1.
    p.drawArc(QRectF(c.x() - r + 8.5, c.y() - r + 8.5, 2 * r - 17, 2 * r - 17), -45 * 16, 40 * 16);
    // A value of 0.62 gives 135 + 167.4 = 302.4 degrees, which points to the upper right.
    const qreal a = (135 + value * 270) * std::numbers::pi / 180.0;
    p.setPen(QPen(needle, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * (r - 9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x40, 0x4a));
    p.drawEllipse(c, 3.5, 3.5);
}

// Builds up bezel, face, grid, beam and blips, then the screws. r is the radius of the face; the
// bezel adds 6 px around it.
void drawScope(QPainter& p, QPointF c, qreal r, qreal sweepDeg)
{
    QRadialGradient bezel(c + QPointF(-r * 0.3, -r * 0.4), r * 1.3);
    bezel.setColorAt(0, QColor(0x55, 0x5e, 0x6c));
    bezel.setColorAt(1, QColor(0x14, 0x17, 0x1c));
    p.setPen(QPen(QColor(0x06, 0x07, 0x09), 1.2));
    p.setBrush(bezel);
    p.drawEllipse(c, r + 6, r + 6);
    QRadialGradient face(c, r);
    face.setColorAt(0, QColor(0x06, 0x1a, 0x12));
    face.setColorAt(1, QColor(0x02, 0x08, 0x06));
    p.setBrush(face);
    p.drawEllipse(c, r, r);

    QPainterPath disc;
    disc.addEllipse(c, r, r);
    p.save();
    // Grid lines and beam run right to the rim, and the clip stops their ends from spilling onto
    // the bezel.
    p.setClipPath(disc);
    // Phosphor trail behind the beam.
    QConicalGradient trail(c, -sweepDeg);
    trail.setColorAt(0.0, QColor(80, 255, 140, 110));
    trail.setColorAt(0.16, QColor(80, 255, 140, 0));
    trail.setColorAt(1.0, QColor(80, 255, 140, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(trail);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(80, 220, 130, 55), 1));
    for (qreal k : {0.33, 0.66})
        p.drawEllipse(c, r * k, r * k);
    p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
    p.drawLine(c - QPointF(0, r), c + QPointF(0, r));
    // Negated because y grows downward, so a growing sweepDeg turns the beam anticlockwise and 90
    // points straight up.
    const qreal a = -sweepDeg * std::numbers::pi / 180.0;
    p.setPen(QPen(QColor(140, 255, 180, 170), 1.4));
    p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * r);
    // Blips glow brighter the more recently the beam passed them.
    const std::array<std::pair<qreal, qreal>, 3> blips{{{40, 0.55}, {160, 0.8}, {275, 0.35}}};
    for (const auto& [deg, dist] : blips) {
        // Degrees the beam has turned since it crossed the blip. Adding 720 keeps fmod's argument
        // positive: a sweep of 35 with a blip at 40 gives 355, not -5.
        const qreal since = std::fmod(sweepDeg - deg + 720.0, 360.0);
        // Fades from 250 to a floor of 60 over 200 degrees, so no blip vanishes. 85 degrees after
        // the beam the alpha is 169.
        const int alpha = int(60 + 190 * std::max(0.0, 1.0 - since / 200.0));
        const qreal ba = -deg * std::numbers::pi / 180.0;
        const QPointF at = c + QPointF(std::cos(ba), std::sin(ba)) * (r * dist);
        QRadialGradient g(at, 4);
        g.setColorAt(0, QColor(170, 255, 190, alpha));
        g.setColorAt(1, QColor(80, 255, 140, 0));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawEllipse(at, 4, 4);
    }
    // The clip must be lifted before the screws are drawn, as they sit outside the face, midway
    // across the bezel.
    p.restore();
    for (int i = 0; i < 4; ++i) {
        const qreal sa = (45 + 90 * i) * std::numbers::pi / 180.0;
        drawScrew(p, c + QPointF(std::cos(sa), std::sin(sa)) * (r + 3), 2.2, 30 + 50 * i);
    }
}

// Each slot fills the middle half of its share of the height: 46 px with 5 slots gives a pitch of
// 9.2 and slots 4.6 high. A count of zero draws nothing.
void drawVent(QPainter& p, const QRectF& area, int slotCount)
{
    const qreal pitch = area.height() / slotCount;
    for (int i = 0; i < slotCount; ++i) {
        const QRectF slot(area.left(), area.top() + i * pitch + pitch * 0.25, area.width(), pitch * 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3a, 0x42, 0x4f, 160));
        // The lighter copy lies 1.2 px lower and is mostly covered by the slot, which leaves a lit
        // lower lip. A corner radius of half the height rounds the ends fully.
        p.drawRoundedRect(slot.translated(0, 1.2), slot.height() / 2, slot.height() / 2);
        p.setBrush(QColor(0x05, 0x06, 0x08));
        p.drawRoundedRect(slot, slot.height() / 2, slot.height() / 2);
    }
}

}  // namespace picturegen

// The lander's cockpit, shared by its files.
//
// The cockpit picture lies 28 px left of and 27 px above the window's
// client area; all geometry below is in client coordinates so that it can
// be checked directly against the widgets that sit on top of it.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace picturegen {

constexpr int kCockpitW = 1138, kCockpitH = 642;
constexpr QPoint kCockpitShift{28, 27};

// Dark recesses under the game's read-outs.
inline const QRectF kClusterScreen(456, 166, 316, 336);
inline const QRectF kClusterTab(736, 284, 146, 32);
inline const QRectF kTimeScreen(208, 270, 242, 164);
inline const QRectF kMessageStrip(2, 532, 420, 44);
inline const QRectF kHeadline(227, 120, 360, 60);

QPainterPath canopyGlass();
QPainterPath consoleTop();
QPainterPath consoleShape();
// Sky behind the canopy: deep blue gradient, a faint band of nebula,
// stars, and the night side of a planet with a thin sunlit crescent in
// the lower right pane.
QImage paintSky(int scale);

void drawScrew(QPainter& p, QPointF c, qreal r, qreal slotDeg);
void drawGroove(QPainter& p, QPointF a, QPointF b);
void drawRecess(QPainter& p, const QPainterPath& shape);
void drawLamp(QPainter& p, QPointF c, qreal r, QColor colour, bool on);
void drawToggle(QPainter& p, QPointF c, bool up);
void drawKey(QPainter& p, const QRectF& r, QColor lamp, bool on);
void drawMiniGauge(QPainter& p, QPointF c, qreal r, qreal value, QColor needle);
void drawScope(QPainter& p, QPointF c, qreal r, qreal sweepDeg);
void drawVent(QPainter& p, const QRectF& area, int slotCount);

}  // namespace picturegen

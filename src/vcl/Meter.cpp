/*
 * Draws a quarter-circle gauge whose needle turns clockwise from pointing left at the minimum to
 * pointing up at the maximum. The parts that rarely change, which are frame, scale, caption and
 * lamps, are rendered into one pixmap, and the pivot cover into another; a paint copies the first,
 * draws the needle and puts the cover on top. Rendering the scale also computes m_dial, the
 * geometry that the needle and setValue rely on, so it has to come before the needle. A change to
 * anything held in the pixmaps must go through invalidateScale, while a value that switches no
 * lamp needs only a repaint.
 */
#include "Meter.h"

#include "Accessible.h"
#include "Halo.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vcl {

TMeter::TMeter(QWidget* parent) : Control<QWidget>(parent)
{
    // A copy: later changes to the widget's own font reach the caption but not the scale digits.
    m_scaleFont = font();
}

bool TMeter::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    // Called only in the colour branches, because toIdentifier throws for numbers and quoted
    // strings.
    auto color = [&] { return colorFromName(value.toIdentifier()); };
    if (key == u"Min")
        m_min = value.toInt();
    else if (key == u"Max")
        m_max = value.toInt();
    else if (key == u"Value")
        setValue(value.toInt());
    else if (key == u"ThresholdLow")
        m_lowThreshold = value.toInt();
    else if (key == u"ThresholdHigh")
        m_highThreshold = value.toInt();
    else if (key == u"ScaleTicks")
        m_ticks = value.toInt();
    else if (key == u"Caption")
        m_caption = value.toString();
    else if (key == u"HighLampText")
        m_highLampText = value.toString();
    else if (key == u"LowLampText")
        m_lowLampText = value.toString();
    else if (key == u"ScaleColor")
        m_scaleColor = color();
    else if (key == u"ScaleLine")
        m_scaleLine = value.toBool();
    else if (key == u"ScaleFont.Name") {
        m_scaleFont.setFamily(fontFamily(value.toString()));
        fitFace(m_scaleFont);
    } else if (key == u"ScaleFont.Height") {
        m_scaleFont.setPixelSize(value.toInt());
        fitFace(m_scaleFont);
    } else if (key == u"ScaleFont.Color")
        m_scaleFontColor = color();
    else if (key == u"LampActiveColor")
        m_lampActive = color();
    else if (key == u"LampPassiveColor")
        m_lampPassive = color();
    else if (key == u"NeedleColor")
        m_needleColor = color();
    else if (key == u"NeedleOutline")
        m_needleOutline = color();
    else if (key == u"NeedleHeadSize")
        m_needleHeadSize = value.toInt();
    else if (key == u"NeedleHeadAngle")
        m_needleHeadAngle = value.toInt();
    else if (key == u"AnchorSize")
        m_anchorSize = value.toInt();
    else if (key == u"AnchorCovered")
        m_anchorCovered = value.toBool();
    else if (key == u"CoverColor")
        m_coverColor = color();
    else if (key == u"BackgroundColor")
        m_background = color();
    else if (key == u"RimTop")
        m_rimTop = value.toInt();
    else if (key == u"RimBottom")
        m_rimBottom = value.toInt();
    else if (key == u"RimSides")
        m_rimSides = value.toInt();
    else if (key == u"Frame")
        m_raisedFrame = value.toIdentifier() == u"frRaised";
    else if (key == u"MeterLayout") {
        if (value.toIdentifier() != u"mlCirc90")
            throw LayoutError("only the 90 degree dial (mlCirc90) is drawn");
    } else if (key == u"ColorScheme" || key == u"ColorBands" || key == u"NeedleShadow" || key == u"SecondNeedle"
               || key == u"NeedleHeadMidLength" || key == u"NeedleThickness") {
        // The black-white-grey scheme without bands, a full-length needle
        // without shadow, and no second needle are how this gauge always looks.
    } else {
        return Control::setLayoutProperty(key, value, handlers);
    }
    // Thresholds can switch a lamp and the other properties can alter the cached picture, so all
    // are treated alike. Value is left out because setValue has already done its own, cheaper
    // refresh.
    if (key != u"Value") {
        updateLamps();
        invalidateScale();
    }
    return true;
}

void TMeter::setValue(double value)
{
    if (value == m_value)
        return;
    // Uses the limits as they stand now, so a layout should give Min and Max before Value.
    // std::clamp needs m_min to be no greater than m_max.
    value = std::clamp(value, m_min, m_max);
    // Tested again after clamping: with a maximum of 100 already shown, a new value of 150 changes
    // nothing and reports nothing.
    if (value == m_value)
        return;
    m_value = value;
    const bool lampsBefore[2] = {m_lowLamp, m_highLamp};
    updateLamps();
    // Reached for every stored change, including those too small to be redrawn below.
    m_valueEvents.changed(m_value);
    // The lamps are part of the cached scale picture, so a switched lamp needs a new rendering and
    // not just a repaint. invalidateScale asks for the repaint itself, hence the return.
    if (lampsBefore[0] != m_lowLamp || lampsBefore[1] != m_highLamp) {
        accessibleDescriptionChanged(this);
        invalidateScale();
        return;
    }
    // A falling lander changes its speed a little every step; a needle tip
    // that would move by less than an eighth of a pixel is left as drawn.
    const double tipTravel = qDegreesToRadians(std::abs(angleOf(m_value) - angleOf(m_paintedValue))) * m_dial.radius;
    // The travel is measured from the value last painted, not the last one set, so many tiny steps
    // add up until they show. With a radius of 60 and a range of 0 to 100 the tip covers about 94
    // pixels, so a repaint comes after a change of roughly 0.13. Without a positive radius there
    // is no dial to measure by, and the repaint is requested regardless.
    if (m_dial.radius <= 0 || tipTravel >= 0.125)
        update();
}

QString TMeter::lampDescription() const
{
    // When the thresholds overlap and both lamps are lit, the high one's text wins.
    if (m_highLamp)
        return m_highLampText;
    if (m_lowLamp)
        return m_lowLampText;
    return {};
}

void TMeter::updateLamps()
{
    // Both limits are inclusive: a value exactly on a threshold lights its lamp.
    m_highLamp = m_value >= m_highThreshold;
    m_lowLamp = m_value <= m_lowThreshold;
}

double TMeter::majorStep() const
{
    // Rounds the wanted interval down to 1, 2 or 5 times a power of ten, so there may be more
    // intervals than m_ticks asks for. A range of 0 to 100 with 4 ticks gives 25, that is 2.5
    // times 10, and so a step of 20. An empty range yields 0 and a reversed one NaN; callers must
    // turn both away before looping.
    const double raw = (m_max - m_min) / std::max(m_ticks, 1);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double mantissa = raw / power;
    const double rounded = mantissa >= 5 ? 5 : mantissa >= 2 ? 2 : 1;
    return rounded * power;
}

int TMeter::minorDivisions() const
{
    const double step = majorStep();
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    // Keeps the minor steps round as well: a major step of 20 is split into 4 parts of 5, 10 into
    // 5 parts of 2, and 50 into 5 parts of 10. Rounding first absorbs a mantissa that comes out as
    // 1.9999.
    return std::lround(mantissa) == 2 ? 4 : 5;
}

void TMeter::invalidateScale()
{
    // A null pixmap is the sign for the next paint to render afresh. Until then m_dial keeps the
    // old geometry.
    m_scaleCache = QPixmap();
    m_capCache = QPixmap();
    update();
}

void TMeter::resizeEvent(QResizeEvent*)
{
    invalidateScale();
}

void TMeter::changeEvent(QEvent* event)
{
    // The caption is drawn with the widget's font and palette, and both are baked into the cached
    // picture.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        invalidateScale();
    QWidget::changeEvent(event);
}

void TMeter::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    // The painter knows the resolution actually painted at, which also covers
    // render() into a high-resolution image; the widget only knows its screen's.
    const QTransform device = painter.deviceTransform();
    // The length of the transformed unit vector, so a rotated painter still gives the right scale:
    // m11 = 2 cos a and m12 = 2 sin a yield 2.
    qreal ratio = std::hypot(device.m11(), device.m12());
    // Written as a negation so that NaN falls back too.
    if (!(ratio > 0))
        ratio = devicePixelRatioF();
    // Comparing the ratio as well renders the scale anew when the gauge is painted at another
    // pixel density.
    if (m_scaleCache.isNull() || !qFuzzyCompare(m_scaleCache.devicePixelRatio(), ratio))
        renderScale(ratio);
    painter.drawPixmap(QPointF(0, 0), m_scaleCache);
    paintNeedle(painter);
    // The reference from which setValue measures the needle's travel.
    m_paintedValue = m_value;
}

namespace {

constexpr double FrameWidth = 2;
constexpr double LabelGap = 3;
constexpr double MajorTick = 7;
constexpr double MinorTick = 4;
constexpr double LampRadius = 4.5;
constexpr double LampMargin = 3;
constexpr double LampClearance = 2;
constexpr double NeedleHalfWidth = 0.8;
// Under the cover the needle runs on past the pivot, so no blunt end shows
// at the cover's edge.
constexpr double NeedleTail = 7;

QColor mix(const QColor& from, const QColor& to, double amount)
{
    // An amount of 0 keeps `from` and 1 gives `to`; 0.4 from black towards white makes each
    // channel 102. Amounts must stay within 0 to 1, or a channel could leave its range.
    auto channel = [amount](int a, int b) { return int(std::lround(a + (b - a) * amount)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()),
                  channel(from.alpha(), to.alpha()));
}

// Screen direction of a needle turned clockwise by `degrees` from pointing left.
QPointF direction(double degrees)
{
    // Both signs are negative because y grows downwards on screen: 0 degrees gives (-1, 0), left,
    // and 90 gives (0, -1), up.
    const double radians = qDegreesToRadians(degrees);
    return {-std::cos(radians), -std::sin(radians)};
}

}  // namespace

double TMeter::angleOf(double value) const
{
    // Guards the division below; an empty or reversed range leaves the needle at the zero end.
    if (!(m_max > m_min))
        return 0;
    return 90.0 * std::clamp((value - m_min) / (m_max - m_min), 0.0, 1.0);
}

QList<TMeter::Label> TMeter::scaleLabels() const
{
    QList<Label> labels;
    const double step = majorStep();
    if (!(m_max > m_min) || !(step > 0) || !std::isfinite(step))
        return labels;
    const QFontMetricsF metrics(m_scaleFont);
    // A billionth of a step, so that rounding errors do not drop a label lying exactly on either
    // limit.
    const double slack = step * 1e-9;
    // k counts whole steps from zero, so labels fall on round numbers and not necessarily on the
    // minimum: a range of 5 to 100 with step 20 starts at 20. Multiplying each time also avoids
    // the error that repeated adding would build up.
    for (auto k = std::llround(std::ceil((m_min - slack) / step)); k * step <= m_max + slack; ++k) {
        const double value = double(k) * step;
        // A point, whatever the locale: the gauge reads the same everywhere.
        const QString text = QString::number(value, 'f', 1);
        // The box of the visible ink, measured from the baseline origin; its offsets are needed
        // again when the text is drawn.
        labels.append({text, angleOf(value), metrics.tightBoundingRect(text)});
    }
    return labels;
}

QPointF TMeter::labelCentre(const Dial& dial, const Label& label)
{
    // Far enough along the label's direction that its box just clears the
    // scale line by LabelGap, whichever way it faces.
    const QPointF d = direction(label.angle);
    // How far the label's box extends from its centre along d. A box 20 wide and 8 high gives 10
    // when pointing left and 4 when pointing up. layoutDial repeats this formula to find the
    // radius, so the two must change together.
    const double reach = std::abs(d.x()) * label.ink.width() / 2 + std::abs(d.y()) * label.ink.height() / 2;
    return dial.anchor + d * (dial.radius + LabelGap + reach);
}

TMeter::Dial TMeter::layoutDial(const QList<Label>& labels) const
{
    Dial dial;
    const QRectF all(0, 0, width(), height());
    const double frame = m_raisedFrame ? FrameWidth : 0;
    dial.face = all.adjusted(frame, frame, -frame, -frame);
    const QRectF content = all.adjusted(m_rimSides, m_rimTop, -m_rimSides, -m_rimBottom);
    // The radius of the pivot cover, which has to fit inside the rims at the bottom right.
    const double cover = m_anchorSize / 2.0;

    // The caption sits on a plate along the bottom, right under the pivot, so
    // that neither the needle at zero nor the cover ever crosses it.
    double anchorY = content.bottom() - cover;
    // The plate is held to the bottom of the face, not of the rims. A caption 50 wide in a font 13
    // high gets a plate of 58 by 15.
    if (!m_caption.isEmpty()) {
        const QFontMetricsF metrics(font());
        const double plateHeight = std::ceil(metrics.height()) + 2;
        const double plateWidth = std::ceil(metrics.horizontalAdvance(m_caption)) + 8;
        const double bottom = dial.face.bottom() - 1;
        dial.plate = QRectF(content.right() - plateWidth, bottom - plateHeight, plateWidth, plateHeight);
        // The smaller y is the higher position, so the pivot moves up only if the plate would
        // otherwise reach the cover; one unit stays free between them.
        anchorY = std::min(anchorY, dial.plate.top() - 1 - cover);
    }
    dial.anchor = QPointF(std::round(content.right() - cover), std::round(anchorY));

    // Lamps in the two left corners, where the quarter dial leaves room: the
    // high one on top, the low one at the bottom, next to the zero end.
    dial.lampRadius = LampRadius;
    const double inset = LampMargin + LampRadius;
    dial.highLamp = QPointF(dial.face.left() + inset, dial.face.top() + inset);
    dial.lowLamp = QPointF(dial.face.left() + inset, dial.face.bottom() - inset);

    // The largest radius at which every label stays inside the rims.
    double radius = std::min(dial.anchor.x() - content.left(), dial.anchor.y() - content.top());
    // Each label's placement formula is solved for the radius at which its box touches the left or
    // top rim, and the smallest result wins. With the pivot 100 from the left rim, a label 20 wide
    // at angle 0 allows 100 - 10 - 3 - 10 = 77; its centre then lies at 10 and its left edge at 0.
    for (const Label& label : labels) {
        const QPointF d = direction(label.angle);
        const double reach = std::abs(d.x()) * label.ink.width() / 2 + std::abs(d.y()) * label.ink.height() / 2;
        // A label straight above the pivot does not move sideways with the radius, so it sets no
        // left limit, and dividing by its near-zero x would be meaningless.
        if (std::abs(d.x()) > 1e-9)
            radius = std::min(radius, (dial.anchor.x() - label.ink.width() / 2 - content.left()) / std::abs(d.x())
                                          - LabelGap - reach);
        if (std::abs(d.y()) > 1e-9)
            radius = std::min(radius, (dial.anchor.y() - label.ink.height() / 2 - content.top()) / std::abs(d.y())
                                          - LabelGap - reach);
    }
    // Leaves a full major tick and two units visible outside the cover; a cover radius of 10 gives
    // 19. This lower bound takes precedence over the label limits above.
    const double smallest = cover + MajorTick + 2;
    dial.radius = std::max(std::floor(radius), smallest);

    // On a cramped gauge the labels give way to the lamps.
    const double keep = LampRadius + LampClearance;
    const QRectF lamps[] = {QRectF(dial.highLamp, QSizeF()).adjusted(-keep, -keep, keep, keep),
                            QRectF(dial.lowLamp, QSizeF()).adjusted(-keep, -keep, keep, keep)};
    // Captures dial by reference, so every call measures the labels at the radius reached so far.
    auto crowded = [&] {
        for (const Label& label : labels) {
            QRectF box(QPointF(), label.ink.size());
            box.moveCenter(labelCentre(dial, label));
            for (const QRectF& lamp : lamps)
                if (box.intersects(lamp))
                    return true;
        }
        return false;
    };
    // Shrinks a unit at a time, drawing the labels in towards the pivot. It gives up once the
    // radius no longer exceeds the lower bound, even if a label still touches a lamp.
    while (dial.radius > smallest && crowded())
        dial.radius -= 1;
    return dial;
}

void TMeter::renderScale(qreal ratio)
{
    const QList<Label> labels = scaleLabels();
    // Must precede the painting, since all the helpers below read their positions from m_dial.
    m_dial = layoutDial(labels);

    // Sized in device pixels and rounded up so that no edge is lost: 101 units at a ratio of 1.5
    // give 152 pixels.
    m_scaleCache = QPixmap(QSize(qCeil(width() * ratio), qCeil(height() * ratio)).expandedTo(QSize(1, 1)));
    // Set before the painter opens, so that everything below can be drawn in widget units.
    m_scaleCache.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents, and with no background colour parts of it must stay
    // see-through.
    m_scaleCache.fill(Qt::transparent);
    QPainter painter(&m_scaleCache);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    paintFrame(painter);
    painter.save();
    // Set after the frame is painted, to keep the scale, caption and lamps off its bevel.
    painter.setClipRect(m_dial.face);
    paintScale(painter, labels);
    paintCaption(painter);
    paintLamp(painter, m_dial.highLamp, m_highLamp);
    paintLamp(painter, m_dial.lowLamp, m_lowLamp);
    painter.restore();
}

void TMeter::paintFrame(QPainter& painter) const
{
    const QRectF all(0, 0, width(), height());
    // A simple fill in the background colour; with none (clNone) the panel
    // beneath shows through.
    const QColor background = toQColor(m_background);
    if (background.isValid())
        painter.fillRect(m_dial.face, background);
    if (!m_raisedFrame)
        return;
    // Whole-pixel strips stay sharp at every resolution; light falls from the
    // top left, as on the other controls.
    const QColor lightOuter(255, 255, 255, 165), lightInner(255, 255, 255, 70);
    const QColor darkOuter(0, 0, 0, 200), darkInner(0, 0, 0, 110);
    // The four strips meet without overlapping, because the colours are translucent and a corner
    // covered twice would stand out. The top right and bottom left corners go to the dark strips.
    auto bevel = [&](QRectF r, const QColor& light, const QColor& dark) {
        painter.fillRect(QRectF(r.left(), r.top(), r.width() - 1, 1), light);
        painter.fillRect(QRectF(r.left(), r.top() + 1, 1, r.height() - 2), light);
        painter.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), dark);
        painter.fillRect(QRectF(r.right() - 1, r.top(), 1, r.height() - 1), dark);
    };
    bevel(all, lightOuter, darkOuter);
    // One unit further in, so the two rings together fill FrameWidth.
    bevel(all.adjusted(1, 1, -1, -1), lightInner, darkInner);
}

void TMeter::paintScale(QPainter& painter, const QList<Label>& labels) const
{
    const QColor scale = toQColor(m_scaleColor);
    const QPointF anchor = m_dial.anchor;
    const double radius = m_dial.radius;

    if (m_scaleLine) {
        painter.setPen(QPen(scale, 1.5, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree, anticlockwise from the right: this starts at
        // the left and runs 90 degrees clockwise to the top.
        painter.drawArc(QRectF(anchor.x() - radius, anchor.y() - radius, 2 * radius, 2 * radius), 180 * 16, -90 * 16);
    }

    const double step = majorStep();
    const int divisions = minorDivisions();
    if (m_max > m_min && step > 0 && std::isfinite(step)) {
        const double minor = step / divisions;
        const double slack = minor * 1e-9;
        const QPen majorPen(scale, 1.5, Qt::SolidLine, Qt::FlatCap);
        const QPen minorPen(scale, 1.0, Qt::SolidLine, Qt::FlatCap);
        // Walks the minor steps, again counted from zero, so every multiple of `divisions` falls
        // on a labelled value. With a step of 20 in 4 parts, k = 4 is the major tick at 20.
        for (auto k = std::llround(std::ceil((m_min - slack) / minor)); k * minor <= m_max + slack; ++k) {
            const bool major = k % divisions == 0;
            // Saved for each tick, as otherwise the rotations would add up.
            painter.save();
            painter.translate(anchor);
            painter.rotate(angleOf(double(k) * minor));
            painter.setPen(major ? majorPen : minorPen);
            // Drawn at the left end and turned into place, reaching from the scale line inwards.
            painter.drawLine(QPointF(-radius, 0), QPointF(-radius + (major ? MajorTick : MinorTick), 0));
            painter.restore();
        }
    }

    painter.setFont(m_scaleFont);
    painter.setPen(toQColor(m_scaleFontColor));
    for (const Label& label : labels) {
        // Whole-pixel baselines keep the small digits sharp.
        const QPointF centre = labelCentre(m_dial, label);
        // Goes from the centre of the ink to the baseline origin that drawText expects. For ink 8
        // high with its top at -8, a centre at y = 50 puts the baseline at 54, and the ink covers
        // 46 to 54.
        const QPointF origin(std::round(centre.x() - label.ink.width() / 2 - label.ink.left()),
                             std::round(centre.y() - label.ink.height() / 2 - label.ink.top()));
        painter.drawText(origin, label.text);
    }
}

void TMeter::paintCaption(QPainter& painter) const
{
    // layoutDial sets the plate only for a non-empty caption.
    if (m_dial.plate.isEmpty())
        return;
    // The caption is in the window's text colour, dark on most desktops: it
    // gets a light plate of its own over whatever lies beneath.
    const QRectF plate = m_dial.plate.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient metal(plate.topLeft(), plate.bottomLeft());
    metal.setColorAt(0, QColor(238, 241, 245, 235));
    metal.setColorAt(1, QColor(200, 206, 215, 235));
    // The half-unit inset of the plate centres this outline on a row of pixels, which keeps it
    // crisp at a ratio of 1.
    painter.setPen(QPen(QColor(0, 0, 0, 120), 1));
    painter.setBrush(metal);
    painter.drawRoundedRect(plate, 2, 2);

    const QFontMetricsF metrics(font());
    const double textWidth = metrics.horizontalAdvance(m_caption);
    const QPointF origin(std::round(m_dial.plate.center().x() - textWidth / 2),
                         std::round(m_dial.plate.top() + 1 + (m_dial.plate.height() - 2 - metrics.height()) / 2
                                    + metrics.ascent()));
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(origin, m_caption);
}

void TMeter::paintLamp(QPainter& painter, QPointF centre, bool lit) const
{
    const double r = m_dial.lampRadius;
    const QColor body = toQColor(lit ? m_lampActive : m_lampPassive);
    const QColor white(255, 255, 255), black(0, 0, 0);
    painter.setPen(Qt::NoPen);
    // Comes first so that the lamp itself covers the middle of the glow.
    if (lit)
        paintHalo(painter, centre, r * 2.2, body, 120, 0.4);
    // One unit larger than the dome painted over it, which leaves a thin dark ring.
    painter.setBrush(QColor(0, 0, 0, 170));
    painter.drawEllipse(centre, r + 1, r + 1);

    // A dome lit from the top left: bright where the light falls, darker
    // towards the rim, with a glint on the glass.
    QRadialGradient dome(centre, r, centre + QPointF(-0.3 * r, -0.3 * r));
    dome.setColorAt(0, mix(body, white, lit ? 0.45 : 0.3));
    dome.setColorAt(0.55, body);
    dome.setColorAt(1, mix(body, black, 0.45));
    painter.setBrush(dome);
    painter.drawEllipse(centre, r, r);

    const QPointF glintCentre = centre + QPointF(-0.3 * r, -0.38 * r);
    QRadialGradient glint(glintCentre, 0.5 * r);
    glint.setColorAt(0, QColor(255, 255, 255, lit ? 210 : 170));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(glint);
    painter.drawEllipse(glintCentre, 0.5 * r, 0.4 * r);
}

void TMeter::paintCap(QPainter& painter, QPointF centre, double r) const
{
    const QColor cover = toQColor(m_coverColor);
    QRadialGradient cap(centre, r, centre + QPointF(-0.35 * r, -0.35 * r));
    cap.setColorAt(0, mix(cover, QColor(255, 255, 255), 0.4));
    cap.setColorAt(0.7, cover);
    cap.setColorAt(1, mix(cover, QColor(0, 0, 0), 0.3));
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
    painter.setBrush(cap);
    // Half the pen's width is taken off the radius, so the outline ends exactly at r.
    painter.drawEllipse(centre, r - 0.5, r - 0.5);
}

void TMeter::paintNeedle(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double length = m_dial.radius;
    // Limited to the needle's length, since a longer head would start behind the pivot.
    const double head = std::min<double>(m_needleHeadSize, length);
    // The angle is the one between the needle's axis and one side of the head: size 10 at 15
    // degrees gives a half width of about 2.7. The lower bound keeps the head from being thinner
    // than the shaft.
    const double headHalfWidth =
        std::max(head * std::tan(qDegreesToRadians(double(m_needleHeadAngle))), NeedleHalfWidth);

    const double tail = m_anchorCovered ? NeedleTail : 0;

    // Drawn pointing left, then turned clockwise to the value.
    painter.save();
    painter.translate(m_dial.anchor);
    painter.rotate(angleOf(m_value));
    // The outline in order, from the tail along the upper side to the tip and back along the lower
    // one; drawPolygon joins the points as listed.
    const QPointF shape[] = {
        {tail, -NeedleHalfWidth},
        {-(length - head), -NeedleHalfWidth},
        {-(length - head), -headHalfWidth},
        {-length, 0},
        {-(length - head), headHalfWidth},
        {-(length - head), NeedleHalfWidth},
        {tail, NeedleHalfWidth},
    };
    painter.setPen(QPen(toQColor(m_needleOutline), 0.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(toQColor(m_needleColor));
    painter.drawPolygon(shape, int(std::size(shape)));
    // With no cover to hide the pivot, a small disc marks it, and the needle ends there without a
    // tail.
    if (!m_anchorCovered)
        painter.drawEllipse(QPointF(), 2.5, 2.5);
    painter.restore();

    // Painted after the needle to hide its tail, and after the restore so that the shading does
    // not turn with it.
    if (m_anchorCovered) {
        // The shaded cover is the same on every paint; only the needle moves.
        const double r = m_anchorSize / 2.0;
        const QPointF corner = m_dial.anchor - QPointF(r + 1, r + 1);
        const qreal ratio = painter.device()->devicePixelRatioF();
        if (m_capCache.isNull() || !qFuzzyCompare(m_capCache.devicePixelRatio(), ratio)) {
            // One spare unit on every side leaves room for the smoothed edge: a radius of 10 at a
            // ratio of 1.5 gives 33 pixels. The corner above is offset by the same unit, so the
            // two must agree.
            const int side = qCeil((2 * r + 2) * ratio);
            m_capCache = QPixmap(side, side);
            m_capCache.setDevicePixelRatio(ratio);
            m_capCache.fill(Qt::transparent);
            // Lives only in this block, so painting on the pixmap has ended before it is drawn
            // below.
            QPainter cap(&m_capCache);
            cap.setRenderHint(QPainter::Antialiasing);
            paintCap(cap, QPointF(r + 1, r + 1), r);
        }
        painter.drawPixmap(corner, m_capCache);
    }
}

}  // namespace vcl

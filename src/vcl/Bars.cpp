/*
 * Two bars that show a number: one built on QSlider, which the player can move too, and one
 * painted here. Both avoid work for positions that arrive far more often than they show,
 * repainting only when the thumb or the fill moves a pixel. The track bar can also limit how often
 * it sets its value, since each new value is an event for assistive technology: setPosition then
 * keeps the latest position in m_position, moves the thumb alone and leaves the value to a timer
 * that ends in tellValue. Range and position depend on each other, so the range has to be set
 * first.
 */
#include "Bars.h"

#include "Format.h"

#include <QAccessible>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace vcl {

// --- TTrackBar

TTrackBar::TTrackBar(QWidget* parent) : Control<QSlider>(parent)
{
    setOrientation(Qt::Horizontal);
    setTickPosition(QSlider::TicksBelow);
    m_position = value();
    // The player's own moves, and the told positions, land here.
    connect(this, &QSlider::valueChanged, this, [this](int position) { m_position = position; });
    m_pendingEvent.setSingleShot(true);
    connect(&m_pendingEvent, &QTimer::timeout, this, &TTrackBar::tellValue);
}

bool TTrackBar::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Min") {
        setMinimum(value.toInt());
    } else if (key == u"Max") {
        setMaximum(value.toInt());
    } else if (key == u"Position") {
        // Clamped to the range in force at this moment, so Min and Max have to be set before it.
        setPosition(value.toInt());
    } else if (key == u"Frequency") {
        // At least 1, because updateTickInterval divides by it.
        m_frequency = std::max(value.toInt(), 1);
        updateTickInterval();
    } else if (key == u"Orientation") {
        const bool vertical = value.toIdentifier() == u"trVertical";
        setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
        // A vertical track bar has its minimum at the top.
        setInvertedAppearance(vertical);
        // Keys follow the turned scale: the up arrow lowers the value, which moves the thumb up.
        setInvertedControls(vertical);
        setTickPosition(vertical ? QSlider::TicksRight : QSlider::TicksBelow);
    } else {
        return Control::setLayoutProperty(key, value, handlers);
    }
    return true;
}

void TTrackBar::setPosition(int position)
{
    position = std::clamp(position, minimum(), maximum());
    const qint64 wait = valueEventWait();
    if (wait <= 0) {
        // QAbstractSlider tells assistive technology of every new value.
        m_pendingEvent.stop();
        // Worked out before setValue, after which value() already equals the position. The clock
        // starts only when a new value was really told, so without assistive technology it holds
        // nothing back.
        const bool told = position != value() && QAccessible::isActive();
        setValue(position);
        if (told)
            m_sinceTold.start();
        return;
    }
    m_position = position;
    // Held back: only the thumb moves, and only when it moves a pixel.
    if (pixelFor(position) != pixelFor(sliderPosition())) {
        // With tracking off the slider repaints without passing through sliderChange, so the pixel
        // is noted here.
        m_paintedPixel = pixelFor(position);
        setSliderPosition(position);
    }
    // A running timer is left alone; restarted by every new position, it would never fire under a
    // steady stream of them.
    if (!m_pendingEvent.isActive())
        m_pendingEvent.start(int(wait));
}

// Milliseconds until the value may be set again, 0 for now. The later of two deadlines counts:
// with an interval of 1000, a value told 300 ms ago and a hold begun 100 ms ago leave 700 and 900,
// so 900. A clock never started does not count.
qint64 TTrackBar::valueEventWait() const
{
    if (m_eventInterval <= 0)
        return 0;
    qint64 wait = 0;
    for (const QElapsedTimer* since : {&m_sinceTold, &m_sinceHeld})
        if (since->isValid())
            wait = std::max(wait, m_eventInterval - since->elapsed());
    return wait;
}

void TTrackBar::tellValue()
{
    // The timer may fire a little early, or a hold may have begun since; then it waits out the
    // rest.
    if (const qint64 wait = valueEventWait(); wait > 0) {
        m_pendingEvent.start(int(wait));
        return;
    }
    if (m_position != value()) {
        setValue(m_position);
        if (QAccessible::isActive())
            m_sinceTold.start();
    }
}

void TTrackBar::setValueEventInterval(int milliseconds)
{
    m_eventInterval = std::max(milliseconds, 0);
    // A held position moves the thumb without setting the value.
    setTracking(m_eventInterval == 0);
}

// Starts a quiet time of one interval. A position already waiting is put off by a full interval;
// later ones find the wait in setPosition.
void TTrackBar::holdValueEvents()
{
    m_sinceHeld.start();
    if (m_position != value() && m_eventInterval > 0)
        m_pendingEvent.start(m_eventInterval);
}

// Counts only values set by setPosition or tellValue while assistive technology listened, not the
// player's own moves; -1 before the first.
qint64 TTrackBar::sinceValueEvent() const
{
    return m_sinceTold.isValid() ? m_sinceTold.elapsed() : -1;
}

void TTrackBar::setAccessibleScale(double offset, double factor, const QString& pattern, const QString& unit)
{
    m_scaleOffset = offset;
    m_scaleFactor = factor;
    m_scalePattern = pattern;
    m_scaleUnit = unit;
}

// Without a pattern the plain number is given and the unit left out.
QString TTrackBar::accessibleText() const
{
    const double shown = accessibleValue(position());
    if (m_scalePattern.isEmpty())
        return QString::number(shown);
    return FormatFloat(m_scalePattern, shown) + m_scaleUnit;
}

int TTrackBar::pixelFor(int position) const
{
    const int span = (orientation() == Qt::Horizontal ? width() : height());
    return QStyle::sliderPositionFromValue(minimum(), maximum(), position, span, invertedAppearance());
}

void TTrackBar::sliderChange(SliderChange change)
{
    if (change == SliderValueChange) {
        // The altitude bar takes a new position every step, but its thumb
        // moves a pixel only every few hundred metres.
        const int pixel = pixelFor(value());
        // Leaving out the base call saves the repaint only; QAbstractSlider still emits
        // valueChanged afterwards.
        if (pixel == m_paintedPixel && isVisible())
            return;
        m_paintedPixel = pixel;
    }
    QSlider::sliderChange(change);
    if (change == SliderRangeChange || change == SliderOrientationChange)
        updateTickInterval();
}

void TTrackBar::resizeEvent(QResizeEvent* event)
{
    QSlider::resizeEvent(event);
    updateTickInterval();
}

void TTrackBar::updateTickInterval()
{
    // A mark per position would be thousands of lines on the altitude bar,
    // drawn on every repaint; marks closer than 4 px read as a smear anyway.
    const int length = orientation() == Qt::Horizontal ? width() : height();
    const int maxMarks = std::max(length / 4, 1);
    const qint64 span = qint64(maximum()) - minimum();
    int interval = m_frequency;
    // Rounded up so that the marks stay within the limit: 200 px allow 50 marks, so a span of
    // 10000 at frequency 1 gets an interval of 200, while a frequency of 1000 stays as it is.
    if (span / interval > maxMarks)
        interval = int((span + maxMarks - 1) / maxMarks);
    setTickInterval(interval);
}

// --- TProgressBar

TProgressBar::TProgressBar(QWidget* parent) : Control<QWidget>(parent) {}

bool TProgressBar::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    // A limit set past the other one takes it along: on 0 to 100, a Min of 150 gives 150 to 150,
    // and a Max of 300 then opens it to 150 to 300.
    if (key == u"Min")
        setRange(value.toInt(), std::max(value.toInt(), m_max));
    else if (key == u"Max")
        setRange(std::min(m_min, value.toInt()), value.toInt());
    else if (key == u"Position")
        setPosition(value.toInt());
    else if (key == u"BarColor")
        m_barColor = colorFromName(value.toIdentifier());
    else if (key == u"BackgroundColor")
        m_backgroundColor = colorFromName(value.toIdentifier());
    else
        return Control::setLayoutProperty(key, value, handlers);
    update();
    return true;
}

void TProgressBar::setRange(int minimum, int maximum)
{
    m_min = minimum;
    m_max = std::max(minimum, maximum);
    m_position = std::clamp(m_position, m_min, m_max);
    update();
}

void TProgressBar::setPosition(int position)
{
    position = std::clamp(position, m_min, m_max);
    if (position == m_position)
        return;
    // Measured before m_position changes, to compare the fill on both sides of the change. The
    // value event below goes out even if no pixel moved.
    const int before = filledWidth();
    m_position = position;
    if (filledWidth() != before)
        update();
    m_valueEvents.changed(m_position);
}

// The fill inside the one-pixel frame, rounded down: 50 on 0 to 200 in a bar 102 px wide fills 25
// px. The 64-bit product cannot overflow as an int could, and an empty range fills nothing.
int TProgressBar::filledWidth() const
{
    const qint64 span = qint64(m_max) - m_min;
    return span > 0 ? int((qint64(m_position) - m_min) * (width() - 2) / span) : 0;
}

void TProgressBar::paintEvent(QPaintEvent*)
{
    const QColor bar = toQColor(m_barColor);
    const QColor background = toQColor(m_backgroundColor);
    QPainter painter(this);
    painter.fillRect(rect(), background);
    painter.setPen(background.darker(160));
    // An outline drawn with a pen reaches one pixel past its rectangle's width and height, hence
    // the -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(QRect(inner.topLeft(), QSize(filledWidth(), inner.height())), bar);
}

}  // namespace vcl

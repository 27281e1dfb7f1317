/*
 * Gives labels, buttons, check boxes, edits, combo boxes and the two bars their behaviour on top
 * of Qt's widgets. Each setLayoutProperty takes the keys of its own class and hands the rest to
 * its base, down to ControlState::applyCommon, where false means an unknown key. Captions and
 * positions are compared with the old ones first, to spare painting and speech. TTrackBar also
 * keeps its true position apart from the slider's value: setting the value is what tells assistive
 * technology, so the value may lag behind until a timer brings it up.
 */
#include "Controls.h"

#include "Accessible.h"
#include "Format.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace vcl {

bool ControlState::applyCommon(QWidget* widget, const QString& key, const LayoutValue& value)
{
    if (key == u"Left") {
        // Each of the four place keys sets one number and reads its partner back from the widget,
        // so they can come in any order.
        widget->move(value.toInt(), widget->y());
    } else if (key == u"Top") {
        widget->move(widget->x(), value.toInt());
    } else if (key == u"Width") {
        widget->resize(value.toInt(), widget->height());
    } else if (key == u"Height") {
        widget->resize(widget->width(), value.toInt());
    } else if (key == u"Visible") {
        widget->setVisible(value.toBool());
    } else if (key == u"Enabled") {
        widget->setEnabled(value.toBool());
    } else if (key == u"TabOrder") {
        tabOrder = value.toInt();
    } else if (key == u"TabStop") {
        widget->setFocusPolicy(value.toBool() ? Qt::StrongFocus : Qt::NoFocus);
    } else if (key == u"AccessibleName") {
        widget->setAccessibleName(value.toString());
    } else if (key == u"DoubleBuffered") {
        // Qt always paints controls through a back buffer.
    } else if (key == u"Font.Name") {
        // Changes a copy of the current font, so what the other font keys have set is kept.
        QFont font = widget->font();
        font.setFamily(fontFamily(value.toString()));
        fitFace(font);
        widget->setFont(font);
    } else if (key == u"Font.Height") {
        QFont font = widget->font();
        font.setPixelSize(value.toInt());
        fitFace(font);
        widget->setFont(font);
    } else if (key == u"Font.Style") {
        QFont font = widget->font();
        font.setBold(value.items.contains(QStringLiteral("fsBold")));
        fitFace(font);
        widget->setFont(font);
    } else if (key == u"Font.Charset" || key == u"Anchors" || key == u"ParentFont") {
        // The character set is Windows-only; anchors matter only for windows
        // that can change size, and ours are held at a fixed size.
    } else {
        return false;
    }
    return true;
}

QSize textExtent(const QFont& font, const QString& text)
{
    // Font metrics, not QLabel's size hint: the hint lays the text out as a
    // paragraph, several times the cost, and read-outs change every step.
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

// --- TCustomLabel

TCustomLabel::TCustomLabel(QWidget* parent) : Control<QLabel>(parent)
{
    // Otherwise QLabel would guess the format and could read a caption with angle brackets as rich
    // text.
    setTextFormat(Qt::PlainText);
}

bool TCustomLabel::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Caption") {
        setCaption(value.toString());
    } else if (key == u"AutoSize") {
        m_autoSize = value.toBool();
        // Switching it on fits the label at once; switching it off leaves the size as it is.
        fitToText();
    } else if (key == u"Announce") {
        m_announce = value.toBool();
    } else {
        return Control::setLayoutProperty(key, value, handlers);
    }
    return true;
}

void TCustomLabel::setCaption(const QString& caption)
{
    // Without a context, changeEvent leaves this caption alone when the language changes.
    m_context = nullptr;
    showCaption(caption);
}

void TCustomLabel::setTranslatedCaption(const char* context, const QString& source)
{
    // Only the pointer is kept, and it is read again at each change of language, so the text must
    // outlive the label, as a string literal does.
    m_context = context;
    m_source = source;
    // Not through setCaption, which would forget the context just stored.
    showCaption(QCoreApplication::translate(context, source.toUtf8().constData()));
}

void TCustomLabel::showCaption(const QString& caption)
{
    // An unchanged caption is neither measured nor announced again, so callers may set it as often
    // as they like.
    if (caption == text())
        return;
    setText(caption);
    fitToText();
    if (m_announce)
        accessibleAnnounce(this);
}

void TCustomLabel::fitToText()
{
    if (!m_autoSize)
        return;
    // A hidden label is measured only when it is shown: ten captions set before that cost one
    // measurement.
    m_fitPending = !isVisible();
    if (!m_fitPending)
        resize(textExtent(font(), text()));
}

void TCustomLabel::showEvent(QShowEvent* event)
{
    // Qt already counts the widget as visible when this event arrives, so fitToText measures now
    // and clears the flag.
    if (m_fitPending)
        fitToText();
    QLabel::showEvent(event);
}

void TCustomLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    // Translates the stored source text afresh, not the caption on show, which is already in the
    // old language.
    if (event->type() == QEvent::LanguageChange && m_context)
        showCaption(QCoreApplication::translate(m_context, m_source.toUtf8().constData()));
    QLabel::changeEvent(event);
}

// --- TLabel

TLabel::TLabel(QWidget* parent) : TCustomLabel(parent) {}

bool TLabel::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Transparent")
        return true;  // labels are always transparent here, as under the desktop's visual styles
    return TCustomLabel::setLayoutProperty(key, value, handlers);
}

void TLabel::paintEvent(QPaintEvent*)
{
    // The layout is kept between paints and renewed only for a new text. The font is not compared,
    // which is why changeEvent drops the layout when the font changes.
    if (m_layout.text() != text()) {
        m_layout.setText(text());
        m_layout.setTextFormat(Qt::PlainText);
        m_layout.prepare(QTransform(), font());
    }
    QPainter painter(this);
    // Must be the font the layout was prepared with, or Qt would lay the text out again while
    // drawing.
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawStaticText(0, 0, m_layout);
}

void TLabel::changeEvent(QEvent* event)
{
    // An empty layout differs from any caption with text, so the next paint prepares it in the new
    // font.
    if (event->type() == QEvent::FontChange)
        m_layout = QStaticText();
    TCustomLabel::changeEvent(event);
}

// --- TStaticText

TStaticText::TStaticText(QWidget* parent) : TCustomLabel(parent)
{
    // Makes Qt fill the label with the palette's Window colour, the one setColor changes.
    setAutoFillBackground(true);
}

void TStaticText::setColor(TColor color)
{
    Control::setColor(color);
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(color));
    setPalette(p);
}

// --- TButton

TButton::TButton(QWidget* parent) : Control<QPushButton>(parent)
{
    // In a QDialog, push buttons are auto-default at first, and Enter could press one that the
    // player did not choose.
    setAutoDefault(false);
}

bool TButton::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Caption")
        setCaption(value.toString());
    else if (key == u"OnClick")
        connect(this, &QPushButton::clicked, this, eventHandler(value, handlers));
    else
        return Control::setLayoutProperty(key, value, handlers);
    return true;
}

// --- TCheckBox

TCheckBox::TCheckBox(QWidget* parent) : Control<QCheckBox>(parent) {}

bool TCheckBox::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    // toggled also follows setChecked, so a Checked that changes the state after OnClick is
    // connected runs the handler.
    if (key == u"Caption")
        setText(value.toString());
    else if (key == u"Checked")
        setChecked(value.toBool());
    // A check box's click is its change of state, however it came: a mouse,
    // Space, or assistive technology's toggle action, which clicks nothing.
    else if (key == u"OnClick")
        connect(this, &QCheckBox::toggled, this, eventHandler(value, handlers));
    else
        return Control::setLayoutProperty(key, value, handlers);
    return true;
}

// --- TEdit

TEdit::TEdit(QWidget* parent) : Control<QLineEdit>(parent) {}

bool TEdit::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    // Any border style other than bsNone gives the frame.
    if (key == u"Text")
        setText(value.toString());
    else if (key == u"BorderStyle")
        setFrame(value.toIdentifier() != u"bsNone");
    else
        return Control::setLayoutProperty(key, value, handlers);
    return true;
}

void TEdit::setColor(TColor color)
{
    Control::setColor(color);
    QPalette p = palette();
    // A line edit paints its field with Base, not with Window as a static text does.
    p.setColor(QPalette::Base, toQColor(color));
    setPalette(p);
}

// --- TComboBox

TComboBox::TComboBox(QWidget* parent) : Control<QComboBox>(parent)
{
    setEditable(false);
    // With its list closed, the arrow keys change the chosen item in place,
    // and Qt tells assistive technology only in ways screen readers
    // disregard for a list that keeps its own name: so it is said.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        // The index also changes when the program sets it; the focus test keeps that silent while
        // the player is elsewhere. With the list open, nothing is announced here.
        if (hasFocus() && !view()->isVisible())
            announce(this, currentText());
    });
}

bool TComboBox::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    // Three items replaced by three others keep the chosen index and only change their texts; a
    // fourth would refill the list and drop the choice.
    if (key == u"Items.Strings" && count() == value.items.size()) {
        // The same items in another language: the choice stays.
        for (int i = 0; i < count(); ++i)
            setItemText(i, value.items[i]);
    } else if (key == u"Items.Strings") {
        clear();
        addItems(value.items);
        // Adding items to an empty combo box selects the first one; this takes that back.
        setCurrentIndex(-1);
    } else if (key == u"ItemIndex") {
        // Has to follow Items.Strings, which supplies the items to choose from and ends with none
        // chosen.
        setCurrentIndex(value.toInt());
    } else if (key == u"Style" || key == u"DragMode" || key == u"DragKind" || key == u"ItemHeight") {
        // A list that only offers its items is what Qt's combo box is when not
        // editable; docking by drag has no counterpart here.
    } else if (key == u"OnChange") {
        // activated comes only from the player's choice, the same item picked again included; an
        // index set by the program does not run the handler.
        connect(this, &QComboBox::activated, this, [handler = eventHandler(value, handlers)](int) { handler(); });
    } else {
        return Control::setLayoutProperty(key, value, handlers);
    }
    return true;
}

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
        // Clamped into the range as it stands, so Min and Max must come first. With Qt's initial
        // maximum of 99, a Position of 500 before a Max of 1000 would stay at 99.
        setPosition(value.toInt());
    } else if (key == u"Frequency") {
        // updateTickInterval divides by it, so it must be at least 1.
        m_frequency = std::max(value.toInt(), 1);
        updateTickInterval();
    } else if (key == u"Orientation") {
        const bool vertical = value.toIdentifier() == u"trVertical";
        setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
        // A vertical track bar has its minimum at the top.
        setInvertedAppearance(vertical);
        // Turned together with the appearance, so that the up and down keys still move the thumb
        // the way they point.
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
        // Found out before setValue makes both equal. The interval starts only if something was
        // really told: not for an unchanged value, nor with no assistive technology active.
        const bool told = position != value() && QAccessible::isActive();
        setValue(position);
        if (told)
            m_sinceTold.start();
        return;
    }
    // position() gives the new position from here on, while the slider's value stays at the old
    // one.
    m_position = position;
    // Held back: only the thumb moves, and only when it moves a pixel.
    if (pixelFor(position) != pixelFor(sliderPosition())) {
        // Noted so that the later setValue to the same pixel does not repaint.
        m_paintedPixel = pixelFor(position);
        setSliderPosition(position);
    }
    // A running timer is left alone: restarting it at each step would put the telling off for as
    // long as positions keep coming.
    if (!m_pendingEvent.isActive())
        m_pendingEvent.start(int(wait));
}

qint64 TTrackBar::valueEventWait() const
{
    if (m_eventInterval <= 0)
        return 0;
    qint64 wait = 0;
    // The longer wait counts. With an interval of 1000, told 300 ms ago and held 100 ms ago, 700
    // and 900 remain, so it is 900. A clock that never started adds nothing.
    for (const QElapsedTimer* since : {&m_sinceTold, &m_sinceHeld})
        if (since->isValid())
            wait = std::max(wait, m_eventInterval - since->elapsed());
    return wait;
}

void TTrackBar::tellValue()
{
    // A hold may have begun since the timer was set, so the wait is worked out again and the timer
    // set for what is left.
    if (const qint64 wait = valueEventWait(); wait > 0) {
        m_pendingEvent.start(int(wait));
        return;
    }
    // If the position has come back to the value last told, there is nothing to tell.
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

void TTrackBar::holdValueEvents()
{
    // Started even with nothing waiting, so that positions set during the interval are held back
    // too.
    m_sinceHeld.start();
    if (m_position != value() && m_eventInterval > 0)
        m_pendingEvent.start(m_eventInterval);
}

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

QString TTrackBar::accessibleText() const
{
    // Uses position(), so the text is up to date even while the value is held back. Offset 100 and
    // factor 0.5 make position 20 read as 110.
    const double shown = accessibleValue(position());
    if (m_scalePattern.isEmpty())
        return QString::number(shown);
    return FormatFloat(m_scalePattern, shown) + m_scaleUnit;
}

int TTrackBar::pixelFor(int position) const
{
    const int span = (orientation() == Qt::Horizontal ? width() : height());
    // Takes the whole length without allowing for the thumb's size, so the result is for comparing
    // positions, not for drawing. On 200 pixels with a range of 0 to 10000, about 50 positions
    // share a pixel.
    return QStyle::sliderPositionFromValue(minimum(), maximum(), position, span, invertedAppearance());
}

void TTrackBar::sliderChange(SliderChange change)
{
    if (change == SliderValueChange) {
        // The altitude bar takes a new position every step, but its thumb
        // moves a pixel only every few hundred metres.
        const int pixel = pixelFor(value());
        if (pixel == m_paintedPixel && isVisible())
            return;
        m_paintedPixel = pixel;
    }
    QSlider::sliderChange(change);
    // The spacing of the marks depends on both the range and the length along the bar.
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
    // In 64 bits, since the difference of two ints can exceed an int.
    const qint64 span = qint64(maximum()) - minimum();
    int interval = m_frequency;
    // Only ever widens the spacing, rounded up to keep within the limit: 200 pixels allow 50
    // marks, so a range of 10000 with frequency 1 gets an interval of 200.
    if (span / interval > maxMarks)
        interval = int((span + maxMarks - 1) / maxMarks);
    setTickInterval(interval);
}

// --- TProgressBar

TProgressBar::TProgressBar(QWidget* parent) : Control<QWidget>(parent) {}

bool TProgressBar::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    // Each end pushes the other along if they would cross, so Min and Max can come in either
    // order: from 0 to 100, a Min of 200 gives 200 to 200, and a Max of 500 then 200 to 500.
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
    // A maximum below the minimum is raised to it, since std::clamp needs its bounds in order.
    m_max = std::max(minimum, maximum);
    m_position = std::clamp(m_position, m_min, m_max);
    update();
}

void TProgressBar::setPosition(int position)
{
    position = std::clamp(position, m_min, m_max);
    if (position == m_position)
        return;
    // Must be taken before m_position changes. With 200 pixels for a range of 1000, only about
    // every fifth position needs a repaint.
    const int before = filledWidth();
    m_position = position;
    if (filledWidth() != before)
        update();
    // Passed on even when no pixel changed, because the value itself is new.
    m_valueEvents.changed(m_position);
}

int TProgressBar::filledWidth() const
{
    const qint64 span = qint64(m_max) - m_min;
    // Two pixels of the width belong to the frame: position 50 of 0 to 100 fills 100 pixels of a
    // bar 202 wide. An empty range fills nothing and avoids dividing by zero; 64 bits keep the
    // product from overflowing.
    return span > 0 ? int((qint64(m_position) - m_min) * (width() - 2) / span) : 0;
}

void TProgressBar::paintEvent(QPaintEvent*)
{
    const QColor bar = toQColor(m_barColor);
    const QColor background = toQColor(m_backgroundColor);
    QPainter painter(this);
    painter.fillRect(rect(), background);
    painter.setPen(background.darker(160));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // One pixel in from each side, so that the bar does not cover the frame just drawn.
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(QRect(inner.topLeft(), QSize(filledWidth(), inner.height())), bar);
}

}  // namespace vcl

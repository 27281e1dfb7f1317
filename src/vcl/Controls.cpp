#include "Controls.h"

#include "Forms.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace vcl {

void dispatch(const Handler& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        Application()->HandleException(error);
    } catch (...) {
        Application()->HandleException(std::runtime_error("Unbekannter Fehler"));
    }
}

bool ControlState::applyCommon(QWidget* widget, const QString& key, const LayoutValue& value)
{
    if (key == u"Left") {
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
    } else if (key == u"DoubleBuffered") {
        // Qt always paints through a back buffer; the flag is kept for callers.
        doubleBuffered = value.toBool();
    } else if (key == u"Font.Name") {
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

namespace {

Handler eventHandler(const LayoutValue& value, HandlerResolver& handlers)
{
    Handler handler = handlers.resolveHandler(value.toIdentifier());
    return [handler] { dispatch(handler); };
}

}  // namespace

// --- TLabel

TLabel::TLabel(QWidget* parent) : Control<QLabel>(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

bool TLabel::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Caption") {
        setCaption(value.toString());
    } else if (key == u"AutoSize") {
        m_autoSize = value.toBool();
        if (m_autoSize)
            adjustSize();
    } else if (key == u"Transparent") {
        // Labels are always transparent here, as under the desktop's visual styles.
    } else if (key == u"Font.Name" || key == u"Font.Height" || key == u"Font.Style") {
        Control::setLayoutProperty(key, value, handlers);
        if (m_autoSize)
            adjustSize();
    } else {
        return Control::setLayoutProperty(key, value, handlers);
    }
    return true;
}

void TLabel::setCaption(const QString& caption)
{
    if (caption == text())
        return;
    setText(caption);
    if (m_autoSize)
        adjustSize();
}

// --- TStaticText

TStaticText::TStaticText(QWidget* parent) : Control<QLabel>(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
}

bool TStaticText::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Caption") {
        setCaption(value.toString());
    } else if (key == u"Font.Name" || key == u"Font.Height" || key == u"Font.Style") {
        Control::setLayoutProperty(key, value, handlers);
        adjustSize();
    } else {
        return Control::setLayoutProperty(key, value, handlers);
    }
    return true;
}

void TStaticText::setColor(TColor color)
{
    Control::setColor(color);
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(color));
    setPalette(p);
}

void TStaticText::setCaption(const QString& caption)
{
    if (caption == text())
        return;
    setText(caption);
    adjustSize();
}

// --- TButton

TButton::TButton(QWidget* parent) : Control<QPushButton>(parent)
{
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
    if (key == u"Caption")
        setText(value.toString());
    else if (key == u"Checked")
        setChecked(value.toBool());
    else if (key == u"OnClick")
        connect(this, &QCheckBox::clicked, this, eventHandler(value, handlers));
    else
        return Control::setLayoutProperty(key, value, handlers);
    return true;
}

// --- TEdit

TEdit::TEdit(QWidget* parent) : Control<QLineEdit>(parent) {}

bool TEdit::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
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
    p.setColor(QPalette::Base, toQColor(color));
    setPalette(p);
}

// --- TComboBox

TComboBox::TComboBox(QWidget* parent) : Control<QComboBox>(parent)
{
    setEditable(false);
}

bool TComboBox::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Items.Strings") {
        clear();
        addItems(value.items);
        setCurrentIndex(-1);
    } else if (key == u"ItemIndex") {
        setCurrentIndex(value.toInt());
    } else if (key == u"Style" || key == u"DragMode" || key == u"DragKind" || key == u"ItemHeight") {
        // A list that only offers its items is what Qt's combo box is when not
        // editable; docking by drag has no counterpart here.
    } else if (key == u"OnChange") {
        connect(this, &QComboBox::activated, this, [handler = eventHandler(value, handlers)](int) {
            handler();
        });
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
}

bool TTrackBar::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Min") {
        setMinimum(value.toInt());
    } else if (key == u"Max") {
        setMaximum(value.toInt());
    } else if (key == u"Position") {
        setPosition(value.toInt());
    } else if (key == u"Frequency") {
        setTickInterval(value.toInt());
    } else if (key == u"Orientation") {
        const bool vertical = value.toIdentifier() == u"trVertical";
        setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
        // A vertical track bar has its minimum at the top.
        setInvertedAppearance(vertical);
        setInvertedControls(vertical);
        setTickPosition(vertical ? QSlider::TicksRight : QSlider::TicksBelow);
    } else {
        return Control::setLayoutProperty(key, value, handlers);
    }
    return true;
}

void TTrackBar::setPosition(int position)
{
    setValue(std::clamp(position, minimum(), maximum()));
}

// --- TProgressBar

TProgressBar::TProgressBar(QWidget* parent) : Control<QProgressBar>(parent)
{
    setTextVisible(false);
}

bool TProgressBar::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Min") {
        setMinimum(value.toInt());
    } else if (key == u"Max") {
        setMaximum(value.toInt());
    } else if (key == u"Position") {
        setPosition(value.toInt());
    } else if (key == u"BarColor") {
        m_barColor = colorFromName(value.toIdentifier());
        updateStyle();
    } else if (key == u"BackgroundColor") {
        m_backgroundColor = colorFromName(value.toIdentifier());
        updateStyle();
    } else {
        return Control::setLayoutProperty(key, value, handlers);
    }
    return true;
}

void TProgressBar::setPosition(int position)
{
    setValue(std::clamp(position, minimum(), maximum()));
}

void TProgressBar::updateStyle()
{
    const QColor bar = toQColor(m_barColor);
    const QColor background = toQColor(m_backgroundColor);
    QString style;
    if (background.isValid())
        style += QStringLiteral("QProgressBar { background: %1; border: 1px solid %2; }")
                     .arg(background.name(), background.darker(160).name());
    if (bar.isValid())
        style += QStringLiteral("QProgressBar::chunk { background: %1; }").arg(bar.name());
    setStyleSheet(style);
}

// --- TImage

TImage::TImage(QWidget* parent) : Control<QWidget>(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

TImage::~TImage() = default;

bool TImage::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Picture") {
        loadFromFile(QStringLiteral(":/pictures/") + value.toString());
    } else if (key == u"Center") {
        m_center = value.toBool();
    } else if (key == u"AutoSize") {
        m_autoSize = value.toBool();
        if (m_autoSize && hasPicture())
            resize(pictureSize());
    } else if (key == u"Transparent" || key == u"Stretch" || key == u"Proportional") {
        // Pictures keep their own alpha and are never scaled.
    } else if (key == u"OnClick") {
        m_onClick = eventHandler(value, handlers);
    } else {
        return Control::setLayoutProperty(key, value, handlers);
    }
    return true;
}

void TImage::loadFromFile(const QString& fileName)
{
    // The file name's extension says what the file must hold, as it does for
    // the desktop's own picture loaders: a GIF named .png is not a PNG.
    QImageReader reader(fileName);
    const QByteArray expected = QFileInfo(fileName).suffix().toLower().toLatin1();
    QImage first;
    if ((expected == "png" || expected == "gif") && reader.format() == expected)
        first = reader.read();
    if (first.isNull()) {
        const QString reason = !QFile::exists(fileName)
                                   ? QStringLiteral("Die Datei wurde nicht gefunden.")
                                   : QStringLiteral("Die Datei ist kein gültiges PNG- oder GIF-Bild.");
        throw std::runtime_error(
            QStringLiteral("Das Bild „%1“ kann nicht geladen werden. %2").arg(fileName, reason).toStdString());
    }
    setPicture(fileName, QPixmap::fromImage(std::move(first)), std::max(reader.imageCount(), 1));
}

void TImage::setPicture(const QString& source, QPixmap still, int frameCount)
{
    const bool wasAnimating = animate();
    m_movie.reset();
    m_source = source;
    m_still = std::move(still);
    m_frameCount = frameCount;
    if (m_autoSize)
        resize(m_still.size());
    if (wasAnimating)
        setAnimate(true);
    update();
}

void TImage::setAnimate(bool on)
{
    if (on == animate())
        return;
    if (!on) {
        m_movie.reset();
        update();
        return;
    }
    if (m_frameCount < 2)
        return;
    m_movie = std::make_unique<QMovie>(m_source);
    m_movie->setCacheMode(QMovie::CacheAll);
    m_movie->setSpeed(m_speed);
    connect(m_movie.get(), &QMovie::frameChanged, this, [this] { update(); });
    m_movie->start();
}

bool TImage::animate() const
{
    return m_movie != nullptr;
}

void TImage::setAnimationSpeed(int percent)
{
    m_speed = percent;
    if (m_movie)
        m_movie->setSpeed(percent);
}

int TImage::currentFrame() const
{
    return m_movie ? m_movie->currentFrameNumber() : 0;
}

void TImage::paintEvent(QPaintEvent*)
{
    const QPixmap& picture = m_movie ? m_movie->currentPixmap() : m_still;
    if (picture.isNull())
        return;
    QPainter painter(this);
    const QSize size = picture.deviceIndependentSize().toSize();
    const QPoint origin = m_center ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2)
                                   : QPoint(0, 0);
    painter.drawPixmap(origin, picture);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click && m_onClick)
        m_onClick();
}

}  // namespace vcl

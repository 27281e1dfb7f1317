#include "Controls.h"

#include "Accessible.h"
#include "Forms.h"
#include "Pixels.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace vcl {

namespace {

// The width and height in a PNG's or GIF's header. Built-in pictures are
// known to be whole, and reading this much needs no image plugin, so the
// windows that start hidden cost almost nothing until they are shown.
QSize headerSize(const QString& source, const QByteArray& format)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(24);
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    if (format == "png" && head.size() == 24 && head.startsWith("\x89PNG\r\n\x1a\n") && head.mid(12, 4) == "IHDR") {
        const quint32 width = qFromBigEndian<quint32>(bytes + 16);
        const quint32 height = qFromBigEndian<quint32>(bytes + 20);
        if (width <= quint32(INT_MAX) && height <= quint32(INT_MAX))
            return QSize(int(width), int(height));
    }
    if (format == "gif" && head.size() >= 10 && (head.startsWith("GIF87a") || head.startsWith("GIF89a")))
        return QSize(qFromLittleEndian<quint16>(bytes + 6), qFromLittleEndian<quint16>(bytes + 8));
    return {};
}

}  // namespace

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
    } else if (key == u"AccessibleName") {
        widget->setAccessibleName(value.toString());
    } else if (key == u"DoubleBuffered") {
        // Qt always paints controls through a back buffer.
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
    setTextFormat(Qt::PlainText);
}

bool TCustomLabel::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Caption") {
        setCaption(value.toString());
    } else if (key == u"AutoSize") {
        m_autoSize = value.toBool();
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
    m_fitPending = !isVisible();
    if (!m_fitPending)
        resize(textExtent(font(), text()));
}

void TCustomLabel::showEvent(QShowEvent* event)
{
    if (m_fitPending)
        fitToText();
    QLabel::showEvent(event);
}

void TCustomLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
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
    if (m_layout.text() != text()) {
        m_layout.setText(text());
        m_layout.setTextFormat(Qt::PlainText);
        m_layout.prepare(QTransform(), font());
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawStaticText(0, 0, m_layout);
}

void TLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_layout = QStaticText();
    TCustomLabel::changeEvent(event);
}

// --- TStaticText

TStaticText::TStaticText(QWidget* parent) : TCustomLabel(parent)
{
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
        m_frequency = std::max(value.toInt(), 1);
        updateTickInterval();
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

void TTrackBar::sliderChange(SliderChange change)
{
    if (change == SliderValueChange) {
        // The altitude bar takes a new position every step, but its thumb
        // moves a pixel only every few hundred metres.
        const int span = (orientation() == Qt::Horizontal ? width() : height());
        const int pixel = QStyle::sliderPositionFromValue(minimum(), maximum(), value(), span, invertedAppearance());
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
    if (span / interval > maxMarks)
        interval = int((span + maxMarks - 1) / maxMarks);
    setTickInterval(interval);
}

// --- TProgressBar

TProgressBar::TProgressBar(QWidget* parent) : Control<QWidget>(parent) {}

bool TProgressBar::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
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
    const int before = filledWidth();
    m_position = position;
    if (filledWidth() != before)
        update();
    accessibleValueChanged(this, m_position);
}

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
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(QRect(inner.topLeft(), QSize(filledWidth(), inner.height())), bar);
}

// --- TImage

TImage::TImage(QWidget* parent) : Control<QWidget>(parent) {}

TImage::~TImage() = default;

bool TImage::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Picture") {
        setPicture(QStringLiteral(":/pictures/") + value.toString(), Origin::BuiltIn);
    } else if (key == u"Center") {
        m_center = value.toBool();
    } else if (key == u"AutoSize") {
        m_autoSize = value.toBool();
        if (m_autoSize && hasPicture())
            resize(m_size);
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
    setPicture(fileName, Origin::File);
}

void TImage::setPicture(const QString& source, Origin origin)
{
    // The file name's extension says what the file must hold, as it does for
    // the desktop's own picture loaders: a GIF named .png is not a PNG.
    const QByteArray format = QFileInfo(source).suffix().toLower().toLatin1();
    QSize size;
    QImage first;
    int frameCount = 1;
    if (origin == Origin::BuiltIn && format == "pixels") {
        first = readPicture(source);
        size = first.size();
    } else if (origin == Origin::BuiltIn && (format == "png" || format == "gif")) {
        size = headerSize(source, format);
        if (format == "gif")
            frameCount = 0;  // counted when first needed: that reads the whole file
    } else if (origin == Origin::File) {
        PictureFile file = readPictureFile(source);
        size = file.size;
        frameCount = file.frameCount;
        first = std::move(file.first);
    }
    if (size.isEmpty())  // a layout naming a picture the program lacks
        throw pictureError(source, QStringLiteral("Das Programm enthält kein solches Bild."));

    m_movie.reset();
    m_frameChanges.clear();
    m_shownFrame = -1;
    m_shownImage = QImage();
    m_source = source;
    m_size = size;
    m_still = drawableForm(std::move(first));
    m_frameCount = frameCount;
    ++m_serial;
    if (m_autoSize)
        resize(m_size);
    updateOpacity();
    updateMovie();
    update();
}

const QImage& TImage::still()
{
    if (m_still.isNull() && !m_source.isEmpty()) {
        m_still = drawableForm(readPicture(m_source));
        updateOpacity();
    }
    return m_still;
}

bool TImage::animate() const
{
    if (!m_animate)
        return false;
    if (m_frameCount == 0) {
        QImageReader reader(m_source, "gif");
        reader.setAutoDetectImageFormat(false);
        m_frameCount = std::max(reader.imageCount(), 1);
    }
    return m_frameCount > 1;
}

void TImage::updateOpacity()
{
    // A picture without alpha that covers the element hides whatever lies
    // beneath, so Qt need not paint that first: the cockpit spans the whole
    // simulation window, under every read-out that changes each step.
    const bool opaque = !m_still.isNull() && !m_still.hasAlphaChannel() && !m_movie
                        && QRect(pictureOrigin(m_size), m_size).contains(rect());
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void TImage::resizeEvent(QResizeEvent*)
{
    updateOpacity();
}

void TImage::setAnimate(bool on)
{
    m_animate = on;
    updateMovie();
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

void TImage::showEvent(QShowEvent*)
{
    updateMovie();
}

void TImage::hideEvent(QHideEvent*)
{
    updateMovie();
}

void TImage::updateMovie()
{
    // Frames are only decoded and drawn while someone can see them: the
    // console's digit rain runs from the start but costs nothing while the
    // console is closed. A hidden element does not even count its frames.
    if (!m_movie && !isVisible())
        return;
    if (!animate()) {
        if (m_movie) {
            m_movie.reset();
            m_shownFrame = -1;
            m_shownImage = QImage();
            updateOpacity();
            update();
        }
        return;
    }
    if (!m_movie) {
        m_movie = std::make_unique<QMovie>(m_source, QByteArrayLiteral("gif"));
        m_movie->setCacheMode(QMovie::CacheAll);
        m_movie->setSpeed(m_speed);
        if (m_frameChanges.empty())
            m_frameChanges.assign(size_t(std::max(m_movie->frameCount(), 1)), std::nullopt);
        connect(m_movie.get(), &QMovie::frameChanged, this, &TImage::showMovieFrame);
        updateOpacity();
    }
    if (isVisible() && m_movie->state() != QMovie::Running)
        m_movie->state() == QMovie::Paused ? m_movie->setPaused(false) : m_movie->start();
    else if (!isVisible() && m_movie->state() == QMovie::Running)
        m_movie->setPaused(true);
}

namespace {

// The spots where two frames differ, in squares of kTile pixels: fine enough
// to skip what stays, coarse enough to keep the region simple to paint.
QRegion changedSpots(const QImage& before, const QImage& after)
{
    constexpr int kTile = 8;
    if (before.size() != after.size())
        return QRect(QPoint(), after.size());
    const QImage a = before.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = after.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = a.width(), h = a.height();
    const int columns = (w + kTile - 1) / kTile;
    QRegion changed;
    std::vector<bool> dirty(static_cast<size_t>(columns));
    for (int top = 0; top < h; top += kTile) {
        const int bottom = std::min(top + kTile, h);
        std::fill(dirty.begin(), dirty.end(), false);
        for (int y = top; y < bottom; ++y) {
            const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < w; ++x)
                if (rowA[x] != rowB[x])
                    dirty[size_t(x / kTile)] = true;
        }
        for (int c = 0; c < columns;) {
            if (!dirty[size_t(c)]) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < columns && dirty[size_t(c)])
                ++c;
            changed += QRect(first * kTile, top, std::min(c * kTile, w) - first * kTile, bottom - top);
        }
    }
    return changed;
}

}  // namespace

void TImage::showMovieFrame(int frame)
{
    // Successive frames of an animation differ in a few spots; repainting
    // just those keeps a running animation cheap to draw and to send to the
    // display. Those spots are painted at once, in the wake-up that brought
    // the frame, rather than in one more turn of the event loop. Anything but
    // the next frame in order is painted whole, in the usual way.
    const auto unknown = [](const std::optional<QRegion>& change) { return !change.has_value(); };
    const size_t count = m_frameChanges.size();
    const size_t index = size_t(frame);
    const bool next = m_shownFrame >= 0 && index < count && index == (size_t(m_shownFrame) + 1) % count;
    const bool learning = std::any_of(m_frameChanges.begin(), m_frameChanges.end(), unknown);
    const QImage image = learning ? m_movie->currentImage() : QImage();
    if (learning && next && !m_frameChanges[index] && !m_shownImage.isNull())
        m_frameChanges[index] = changedSpots(m_shownImage, image);
    m_shownImage = std::any_of(m_frameChanges.begin(), m_frameChanges.end(), unknown) ? image : QImage();
    m_shownFrame = frame;
    if (next && m_frameChanges[index])
        repaint(m_frameChanges[index]->translated(pictureOrigin(m_size)));
    else
        update();
}

QPoint TImage::pictureOrigin(QSize size) const
{
    return m_center ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2) : QPoint();
}

namespace {

void drawPart(QPainter& painter, const QRect& target, const QPixmap& picture, const QRect& source)
{
    painter.drawPixmap(target, picture, source);
}

void drawPart(QPainter& painter, const QRect& target, const QImage& picture, const QRect& source)
{
    painter.drawImage(target, picture, source);
}

}  // namespace

template <class Picture>
void TImage::paintPicture(const Picture& picture, const QRegion& region)
{
    if (picture.isNull())
        return;
    QPainter painter(this);
    const QSize size = picture.deviceIndependentSize().toSize();
    const QPoint origin = pictureOrigin(size);
    if (region.rectCount() <= 1) {
        drawPart(painter, QRect(origin, size), picture, QRect(QPoint(), size));
        return;
    }
    // Over a clip of many spots Qt's painter blends the whole picture span by
    // span and hands big batches of spans to helper threads; copying spot by
    // spot keeps each copy small and on this thread, and costs no clip sums.
    for (const QRect& spot : region)
        drawPart(painter, spot, picture, spot.translated(-origin));
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (m_movie)
        paintPicture(m_movie->currentPixmap(), event->region());
    else
        paintPicture(still(), event->region());
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        this->click();
}

void TImage::click()
{
    if (m_onClick)
        m_onClick();
}

}  // namespace vcl

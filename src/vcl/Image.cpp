#include "Image.h"

#include "PictureFiles.h"
#include "Pixels.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QMovie>
#include <QResource>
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
    // Read where it lies, as far as the header goes: a file's read would
    // copy a buffer's worth of the picture.
    QByteArray head;
    const QResource resource(source);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        head = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       std::min<qsizetype>(resource.size(), 24));
    } else {
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        head = file.read(24);
    }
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

TImage::TImage(QWidget* parent) : Control<QWidget>(parent) {}

TImage::~TImage() = default;

void TImage::setBuiltInPicture(const QString& name)
{
    setPicture(QStringLiteral(":/pictures/") + name, Origin::BuiltIn);
}

bool TImage::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Picture") {
        setBuiltInPicture(value.toString());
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
    } else if (key == u"TabStop") {
        // Reached by Tab only: a click on the picture keeps the focus where
        // it was, as it does on a picture that is no tab stop.
        setFocusPolicy(value.toBool() ? Qt::TabFocus : Qt::NoFocus);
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
        //: Why a picture cannot be shown: the program was built without it.
        throw pictureError(source, QCoreApplication::translate("vcl", "Das Programm enthält kein solches Bild."));
    // A built-in companion is known to be whole; one beside a file is only
    // a candidate until it has been read.
    QString twice = doubleSizeName(source);
    if (origin == Origin::BuiltIn) {
        if (devicePixelRatioF() > 1)
            useTwiceSizePictures();
        if (!QFile::exists(twice))
            twice.clear();
    }

    m_movie.reset();
    m_frameChanges.clear();
    m_shownFrame = -1;
    m_shownImage = QImage();
    m_source = source;
    m_twice = twice;
    m_twiceChecked = origin == Origin::BuiltIn;
    m_size = size;
    m_still = drawableForm(std::move(first));
    m_stillTwice = QImage();
    m_frameCount = frameCount;
    ++m_serial;
    // Read beside the file it belongs to, while that is the one just loaded.
    if (origin == Origin::File && wantedScale() == 2)
        twiceUsable();
    if (m_autoSize)
        resize(m_size);
    updateOpacity();
    updateMovie();
    update();
}

int TImage::wantedScale() const
{
    return !m_twice.isEmpty() && devicePixelRatioF() > 1 ? 2 : 1;
}

bool TImage::twiceUsable()
{
    if (!m_twiceChecked) {
        m_twiceChecked = true;
        try {
            PictureFile file = readPictureFile(m_twice);
            if (file.size == m_size * 2 && file.frameCount == m_frameCount)
                m_stillTwice = drawableForm(std::move(file.first));
        } catch (const std::runtime_error&) {
            // Missing or broken: the picture itself serves, as without one.
        }
        if (m_stillTwice.isNull())
            m_twice.clear();
    }
    return !m_twice.isEmpty();
}

std::pair<const QImage*, int> TImage::still()
{
    if (wantedScale() == 2 && twiceUsable()) {
        if (m_stillTwice.isNull()) {
            m_stillTwice = drawableForm(readPicture(m_twice));
            updateOpacity();
        }
        if (!m_stillTwice.isNull())
            return {&m_stillTwice, 2};
    }
    if (m_still.isNull() && !m_source.isEmpty()) {
        m_still = drawableForm(readPicture(m_source));
        updateOpacity();
    }
    return {&m_still, 1};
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
    const QImage& shown = m_stillTwice.isNull() ? m_still : m_stillTwice;
    const bool opaque = !shown.isNull() && !shown.hasAlphaChannel() && !m_movie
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
        m_movieScale = wantedScale() == 2 && twiceUsable() ? 2 : 1;
        m_movie = std::make_unique<QMovie>(m_movieScale == 2 ? m_twice : m_source, QByteArrayLiteral("gif"));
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

// The spots where two frames differ, in squares of 8 units: fine enough
// to skip what stays, coarse enough to keep the region simple to paint.
// Frames drawn at scale pixels per unit give spots in units.
QRegion changedSpots(const QImage& before, const QImage& after, int scale)
{
    const int tile = 8 * scale;
    if (before.size() != after.size())
        return QRect(QPoint(), after.size() / scale);
    const QImage a = before.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = after.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = a.width(), h = a.height();
    const int columns = (w + tile - 1) / tile;
    QRegion changed;
    std::vector<bool> dirty(static_cast<size_t>(columns));
    for (int top = 0; top < h; top += tile) {
        const int bottom = std::min(top + tile, h);
        std::fill(dirty.begin(), dirty.end(), false);
        for (int y = top; y < bottom; ++y) {
            const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < w; ++x)
                if (rowA[x] != rowB[x])
                    dirty[size_t(x / tile)] = true;
        }
        for (int c = 0; c < columns;) {
            if (!dirty[size_t(c)]) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < columns && dirty[size_t(c)])
                ++c;
            changed +=
                QRect(first * tile / scale, top / scale, (std::min(c * tile, w) - first * tile + scale - 1) / scale,
                      (bottom - top + scale - 1) / scale);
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
        m_frameChanges[index] = changedSpots(m_shownImage, image, m_movieScale);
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

// Rows Qt's painter copies on the calling thread alone.
constexpr int bandRows = 64;

void drawPart(QPainter& painter, const QRect& target, const QPixmap& picture, const QRect& source)
{
    painter.drawPixmap(target, picture, source);
}

void drawPart(QPainter& painter, const QRect& target, const QImage& picture, const QRect& source)
{
    painter.drawImage(target, picture, source);
}

}  // namespace

// A picture drawn at scale pixels per unit fills a target of its size in
// units; on a screen of the same density that is a plain copy, on any
// other (150 %) it is resampled smoothly rather than by dropping pixels.
template <class Picture>
void TImage::paintPicture(const Picture& picture, int scale, const QRegion& region)
{
    if (picture.isNull())
        return;
    QPainter painter(this);
    if (devicePixelRatioF() != scale)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize size = picture.size() / scale;
    const QPoint origin = pictureOrigin(size);
    const auto pixels = [scale](const QRect& r) { return QRect(r.topLeft() * scale, r.size() * scale); };
    if (region.rectCount() <= 1) {
        // Qt hands a copy of many rows to helper threads, which it starts for
        // the first such copy: the menu's backdrop would start a pool of them
        // for one copy at start-up. A plain copy goes in bands of fewer rows,
        // each of which stays on this thread.
        const int band = devicePixelRatioF() == scale ? bandRows : size.height();
        for (int top = 0; top < size.height(); top += band) {
            const QRect part(0, top, size.width(), std::min(band, size.height() - top));
            drawPart(painter, part.translated(origin), picture, pixels(part));
        }
        return;
    }
    // Over a clip of many spots Qt's painter blends the whole picture span by
    // span and hands big batches of spans to helper threads; copying spot by
    // spot keeps each copy small and on this thread, and costs no clip sums.
    for (const QRect& spot : region)
        drawPart(painter, spot, picture, pixels(spot.translated(-origin)));
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (m_movie) {
        paintPicture(m_movie->currentPixmap(), m_movieScale, event->region());
    } else {
        const auto [picture, scale] = still();
        paintPicture(*picture, scale, event->region());
    }
    if (hasFocus()) {
        // A picture has no frame of its own to light up, and the style's
        // focus frame is drawn only for some styles: a ring in the
        // highlight colour, as wide as a button's focus ring.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
}

void TImage::keyPressEvent(QKeyEvent* event)
{
    // Space and Return do on a focused picture what a click does, as on a
    // button.
    const int key = event->key();
    if (clickable() && !event->isAutoRepeat()
        && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        click();
        return;
    }
    Control::keyPressEvent(event);
}

void TImage::focusInEvent(QFocusEvent* event)
{
    update();
    Control::focusInEvent(event);
}

void TImage::focusOutEvent(QFocusEvent* event)
{
    update();
    Control::focusOutEvent(event);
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

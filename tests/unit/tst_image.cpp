// Pictures are replaced only when the new one loads whole, say why one does
// not, and show exactly as they decode, still or animated, from files, from
// the program's resources and from raw pixel files.
#include "PictureList.h"
#include "testsupport.h"
#include "vcl/PictureFiles.h"
#include "vcl/Pixels.h"

#include <QtTest>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using testsupport::NoHandlers;

class TestImage : public QObject {
    Q_OBJECT
private slots:
    void pictureLoading_data();
    void pictureLoading();
    void pixelFiles_data();
    void pixelFiles();
    void builtInPictures_data();
    void builtInPictures();
    void stillPictureShowsAsDecoded_data();
    void stillPictureShowsAsDecoded();
    void gifAnimation();
    void gifAnimationShowsEachFrameWhole_data();
    void gifAnimationShowsEachFrameWhole();

private:
    vcl::TApplication m_app;
};

void TestImage::pictureLoading_data()
{
    // Each bad file must be refused at once, with the reason it cannot be
    // shown, and leave the picture that was there.
    const QString notFound = QStringLiteral("Die Datei wurde nicht gefunden.");
    const QString notAFile = QStringLiteral("Unter diesem Namen liegt keine gewöhnliche Datei.");
    const QString noPermission = QStringLiteral("Die Datei darf nicht gelesen werden.");
    const QString tooLarge = QStringLiteral("Das Bild ist zu groß, um angezeigt zu werden.");
    const QString notAPicture = QStringLiteral("Die Datei ist kein gültiges PNG- oder GIF-Bild.");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("content");  // what lies under the name
    QTest::addColumn<QString>("reason");   // empty: the picture loads
    QTest::newRow("PNG") << "good.png"
                         << "PNG" << QString();
    QTest::newRow("GIF") << "good.gif"
                         << "GIF" << QString();
    QTest::newRow("missing") << "missing.png"
                             << "nothing" << notFound;
#ifdef Q_OS_UNIX
    QTest::newRow("FIFO") << "Mars.png"
                          << "FIFO" << notAFile;
    QTest::newRow("unreadable") << "locked.png"
                                << "unreadable PNG" << noPermission;
#endif
    QTest::newRow("directory") << "folder.png"
                               << "directory" << notAFile;
    QTest::newRow("truncated") << "half.png"
                               << "half a PNG" << notAPicture;
    QTest::newRow("not a picture") << "garbage.png"
                                   << "garbage" << notAPicture;
    QTest::newRow("GIF named .png") << "wrong.png"
                                    << "GIF" << notAPicture;
    QTest::newRow("unsupported type") << "picture.bmp"
                                      << "BMP" << notAPicture;
    QTest::newRow("too large") << "huge.png"
                               << "huge PNG" << tooLarge;
}

namespace {

#ifdef Q_OS_UNIX
// Root reads any file: while it lives, the process acts as "nobody" for
// file access, so that a file's missing read permission counts.
class ActAsNobody {
public:
    ActAsNobody() : m_was(::geteuid())
    {
        if (m_was == 0)
            m_ok = ::seteuid(65534) == 0;
    }
    ~ActAsNobody()
    {
        if (m_was == 0 && m_ok && ::seteuid(0) != 0)
            qFatal("cannot become root again");
    }
    bool ok() const { return m_was != 0 || m_ok; }

private:
    uid_t m_was;
    bool m_ok = false;
};

// Opens the pipe's writing end whenever something waits to read it, so that
// a reader stuck in open() is let go and found out instead of hanging the test.
class PipeWatch {
public:
    explicit PipeWatch(const QString& path) : m_path(QFile::encodeName(path))
    {
        m_thread = std::thread([this] {
            while (!m_done) {
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_readerWaited = true;
                    ::close(fd);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~PipeWatch() { stop(); }
    bool readerWaited()
    {
        stop();
        return m_readerWaited;
    }

private:
    void stop()
    {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    QByteArray m_path;
    std::atomic<bool> m_done = false;
    std::atomic<bool> m_readerWaited = false;
    std::thread m_thread;
};
#endif

QByteArray pngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

void TestImage::pictureLoading()
{
    QFETCH(QString, fileName);
    QFETCH(QString, content);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QImage red(30, 20, QImage::Format_ARGB32);
    red.fill(Qt::red);
    if (content == u"PNG" || content == u"unreadable PNG") {
        QVERIFY(writeFile(path, pngBytes(red)));
    } else if (content == u"half a PNG") {
        const QByteArray bytes = pngBytes(red);
        QVERIFY(writeFile(path, bytes.left(bytes.size() / 2)));
    } else if (content == u"huge PNG") {
        // Small on disk and when decoded, a 1-bit picture still takes four
        // bytes a pixel on screen: here more than Qt will allocate at once.
        QImage huge(12000, 12000, QImage::Format_Mono);
        huge.fill(0);
        QVERIFY(writeFile(path, pngBytes(huge)));
    } else if (content == u"GIF") {
        // Qt writes no GIF: take one of the game's own.
        QVERIFY(QFile::copy(QStringLiteral(":/pictures/fireball.gif"), path));
    } else if (content == u"BMP") {
        QVERIFY(red.save(path, "BMP"));
    } else if (content == u"garbage") {
        QVERIFY(writeFile(path, "\x89PNG but not really"));
    } else if (content == u"directory") {
        QVERIFY(QDir(dir.path()).mkdir(fileName));
#ifdef Q_OS_UNIX
    } else if (content == u"FIFO") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
#endif
    }

    vcl::TImage image(nullptr);
    image.loadFromFile(QStringLiteral(":/pictures/planet.png"));
    const quint64 old = image.pictureKey();
    if (reason.isEmpty()) {
        image.loadFromFile(path);
        QVERIFY(image.pictureKey() != old);
        return;
    }
    QString message;
    const auto load = [&] {
        try {
            image.loadFromFile(path);
        } catch (const std::runtime_error& error) {
            message = QString::fromStdString(error.what());
        }
    };
#ifdef Q_OS_UNIX
    if (content == u"unreadable PNG") {
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther));
        ActAsNobody nobody;
        QVERIFY(nobody.ok());
        load();
    } else if (content == u"FIFO") {
        PipeWatch watch(path);
        load();
        QVERIFY2(!watch.readerWaited(), "the loader waited for the pipe to be written");
    } else
#endif
    {
        load();
    }
    QCOMPARE(message, QStringLiteral("Das Bild „%1“ kann nicht geladen werden. %2").arg(path, reason));
    QCOMPARE(image.pictureKey(), old);
    QCOMPARE(image.pictureSize(), QSize(100, 100));
}

namespace {

// A picture whose every pixel differs from its neighbours, with opaque,
// half and fully transparent columns where the format has alpha.
QImage testPicture(QImage::Format format, QSize size = QSize(63, 48))
{
    QImage picture(size, format);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(x * 4, y * 5, (x * y) % 256, x < 16 ? 255 : (x < 40 ? 128 : 0)));
    return picture;
}

}  // namespace

void TestImage::pixelFiles_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("damage");  // bytes cut off the end; -1 spoils the header instead
    QTest::addColumn<bool>("reads");
    // An odd width pads the grey rows; the colours keep whole words.
    QTest::newRow("grey") << testPicture(QImage::Format_Grayscale8) << 0 << true;
    QTest::newRow("opaque colour") << testPicture(QImage::Format_RGB32) << 0 << true;
    QTest::newRow("colour with alpha") << testPicture(QImage::Format_ARGB32) << 0 << true;
    QTest::newRow("other format") << testPicture(QImage::Format_RGB888) << 0 << true;
    QTest::newRow("a byte short") << testPicture(QImage::Format_RGB32) << 1 << false;
    QTest::newRow("header only") << testPicture(QImage::Format_RGB32) << 63 * 48 * 4 << false;
    QTest::newRow("not a pixel file") << testPicture(QImage::Format_RGB32) << -1 << false;
}

void TestImage::pixelFiles()
{
    QFETCH(QImage, picture);
    QFETCH(int, damage);
    QFETCH(bool, reads);
    QByteArray bytes = vcl::encodePixels(picture);
    QVERIFY(!bytes.isEmpty());
    if (damage > 0)
        bytes.chop(damage);
    else if (damage < 0)
        bytes[0] = 'P';
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.pixels"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    const QImage read = vcl::readPicture(path);
    QCOMPARE(!read.isNull(), reads);
    if (reads)
        QCOMPARE(read, vcl::drawableForm(picture));
}

void TestImage::builtInPictures_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : kraterfahrt::builtinPictures)
        QTest::newRow(name) << QString::fromLatin1(name);
    for (const char* name : kraterfahrt::builtinStills)
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The windows take their pictures from the program itself, sized from the
// header alone or drawn from where the pixels lie; either way each must be
// the picture the file holds.
void TestImage::builtInPictures()
{
    QFETCH(QString, name);
    const QString path = QStringLiteral(":/pictures/") + name;
    vcl::TImage image(nullptr);
    NoHandlers handlers;
    vcl::LayoutValue value;
    value.kind = vcl::LayoutValue::Kind::String;
    value.text = name;
    QVERIFY(image.setLayoutProperty(QStringLiteral("Picture"), value, handlers));
    image.setAnimate(true);
    // At one pixel per unit the twice-size pictures are not even registered.
    QVERIFY(!QFile::exists(QStringLiteral(":/pictures/") + vcl::doubleSizeName(name)));

    if (name.endsWith(u".pixels")) {
        const QResource resource(path);
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
        const QImage picture = vcl::readPicture(path);
        QCOMPARE(picture.constBits(), resource.data() + 16);
        QCOMPARE(image.pictureSize(), picture.size());
        QVERIFY(!image.animate());
    } else {
        QImageReader reader(path);
        QCOMPARE(image.pictureSize(), reader.size());
        QCOMPARE(image.animate(), reader.imageCount() > 1);
    }
}

void TestImage::stillPictureShowsAsDecoded_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("grey") << int(QImage::Format_Grayscale8);
    QTest::newRow("opaque colour") << int(QImage::Format_RGB32);
    QTest::newRow("colour with alpha") << int(QImage::Format_ARGB32);
}

void TestImage::stillPictureShowsAsDecoded()
{
    // Stills are kept in whatever form draws them best; on screen they must
    // look exactly as the file decodes, over whatever lies beneath.
    QFETCH(int, format);
    const QImage picture = testPicture(QImage::Format(format), QSize(64, 48));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("still.png"));
    QVERIFY(picture.save(path, "PNG"));
    const QImage decoded = vcl::readPicture(path);
    QVERIFY(!decoded.isNull());

    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(QColor(40, 90, 160)));
    window.resize(picture.size());
    vcl::TImage image(&window);
    image.resize(picture.size());
    image.loadFromFile(path);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::sendPostedEvents();

    QImage expected(picture.size(), QImage::Format_RGB32);
    expected.fill(QColor(40, 90, 160));
    QPainter(&expected).drawImage(0, 0, decoded);
    const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
    QCOMPARE(screen.convertToFormat(QImage::Format_RGB32), expected);
}

void TestImage::gifAnimation()
{
    vcl::TImage image(nullptr);
    image.loadFromFile(QStringLiteral(":/pictures/digitrain.gif"));
    QVERIFY(!image.animate());
    image.setAnimationSpeed(100);
    image.setAnimate(true);
    QVERIFY(image.animate());
    image.resize(image.pictureSize());
    image.show();
    QTRY_VERIFY(image.currentFrame() > 0);
    // A still picture has nothing to play.
    vcl::TImage still(nullptr);
    still.loadFromFile(QStringLiteral(":/pictures/planet.png"));
    still.setAnimate(true);
    QVERIFY(!still.animate());
}

void TestImage::gifAnimationShowsEachFrameWhole_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("opaque, frames patch the last") << QStringLiteral(":/pictures/digitrain.gif");
    QTest::newRow("transparent, cleared between frames") << QStringLiteral(":/pictures/fireball.gif");
}

// Once an animation has played a loop, each frame repaints only where it
// differs from the one before; what reaches the screen must still be the
// whole frame, with nothing left over from earlier ones.
void TestImage::gifAnimationShowsEachFrameWhole()
{
    QFETCH(QString, picture);
    struct PaintAreas : QObject {
        QList<qint64> areas;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                qint64 area = 0;
                for (const QRect& spot : static_cast<QPaintEvent*>(event)->region())
                    area += qint64(spot.width()) * spot.height();
                areas << area;
            }
            return false;
        }
    };

    QImageReader reader(picture, "gif");
    QList<QImage> frames;
    for (QImage frame; reader.read(&frame);)
        frames << frame;
    QVERIFY(frames.size() > 2);

    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(QColor(40, 90, 160)));
    vcl::TImage image(&window);
    image.loadFromFile(picture);
    image.resize(image.pictureSize());
    window.resize(image.pictureSize());
    PaintAreas paints;
    image.installEventFilter(&paints);
    image.setAnimate(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    int checked = 0;
    for (int shown = image.currentFrame(); checked < 2 * frames.size();) {
        QTRY_VERIFY(image.currentFrame() != shown);
        shown = image.currentFrame();
        QCoreApplication::sendPostedEvents();  // paints and shows the frame
        const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
        if (image.currentFrame() != shown)
            continue;  // moved on while grabbed
        QImage expected(image.pictureSize(), QImage::Format_RGB32);
        expected.fill(QColor(40, 90, 160));
        QPainter(&expected).drawImage(0, 0, frames[shown]);
        QCOMPARE(screen.convertToFormat(QImage::Format_RGB32), expected);
        ++checked;
    }
    const qint64 whole = qint64(image.width()) * image.height();
    QVERIFY(paints.areas.last() < whole);
}

QTEST_MAIN(TestImage)
#include "tst_image.moc"

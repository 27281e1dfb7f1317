// On a screen with two pixels per unit every picture is drawn from its
// twice-size companion, never by repeating pixels, at the picture's own size
// in units; a body picture's companion is used only when it loads, and the
// picture itself alone decides whether loading succeeds.
#include "PictureList.h"
#include "Spiel.h"
#include "vcl/Application.h"
#include "vcl/Image.h"
#include "vcl/Layout.h"
#include "vcl/PictureFiles.h"
#include "vcl/Pixels.h"

#include <QtTest>

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <stdexcept>

class TestImageScale : public QObject {
    Q_OBJECT
private slots:
    void twiceSizePictures_data();
    void twiceSizePictures();
    void elementDrawsFromTwiceSize_data();
    void elementDrawsFromTwiceSize();
    void bodyPictureCompanion_data();
    void bodyPictureCompanion();
};

namespace {

const QColor kBackground(40, 90, 160);

struct Frames {
    QList<QImage> images;
    QList<int> delays;
    int loops = 0;
};

Frames readFrames(const QString& path)
{
    Frames frames;
    if (path.endsWith(u".pixels")) {
        frames.images << vcl::readPicture(path);
        return frames;
    }
    QImageReader reader(path);
    frames.loops = reader.loopCount();
    for (QImage frame; reader.read(&frame);) {
        frames.images << frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        frames.delays << reader.nextImageDelay();
    }
    return frames;
}

// Of the 2x2 blocks over spots where the small picture has detail, the share
// whose four pixels are all alike: 1 for a picture blown up pixel by pixel.
double doubledShare(const QImage& small, const QImage& twice)
{
    const QImage a = small.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = twice.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    qint64 textured = 0, doubled = 0;
    for (int y = 1; y < a.height(); ++y) {
        for (int x = 1; x < a.width(); ++x) {
            if (a.pixel(x, y) == a.pixel(x - 1, y) && a.pixel(x, y) == a.pixel(x, y - 1))
                continue;
            ++textured;
            const QRgb p = b.pixel(2 * x, 2 * y);
            doubled +=
                p == b.pixel(2 * x + 1, 2 * y) && p == b.pixel(2 * x, 2 * y + 1) && p == b.pixel(2 * x + 1, 2 * y + 1);
        }
    }
    return textured ? double(doubled) / double(textured) : 0.0;
}

// What a window of two pixels per unit shows: the picture drawn at its size
// in units over the background, copied as it is when it has two pixels per
// unit, smoothly enlarged when it has one.
QImage shownAtTwice(const QImage& picture, QSize units)
{
    QImage expected(units * 2, QImage::Format_RGB32);
    expected.setDevicePixelRatio(2);
    expected.fill(kBackground);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, picture.size() != units * 2);
    painter.drawImage(QRect(QPoint(), units), picture, picture.rect());
    return expected;
}

QImage grab(QWidget& window)
{
    // Rendered as the window paints itself, at its own pixel density.
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A window of the element's size, shown, with the element in it.
struct Shown {
    QWidget window;
    vcl::TImage image{&window};

    Shown()
    {
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(kBackground));
    }
    void show()
    {
        image.resize(image.pictureSize());
        window.resize(image.pictureSize());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::sendPostedEvents();
    }
};

struct NoHandlers : vcl::HandlerResolver {
    vcl::Handler resolveHandler(const QString& name) override
    {
        throw vcl::LayoutError("no handler " + name.toStdString());
    }
};

}  // namespace

void TestImageScale::twiceSizePictures_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : kraterfahrt::builtinPictures)
        QTest::newRow(name) << QString::fromLatin1(name);
    for (const char* name : kraterfahrt::builtinStills)
        QTest::newRow(name) << QString::fromLatin1(name);
    for (const char* name : kraterfahrt::bodyPictures)
        QTest::newRow(name) << QString::fromLatin1(name);
    for (int size : kraterfahrt::iconSizes) {
        const QByteArray name = "icon-" + QByteArray::number(size) + ".png";
        QTest::newRow(name.constData()) << QString::fromLatin1(name);
    }
}

// Each picture's companion is twice its size, plays the same frames at the
// same pace, and is drawn afresh rather than blown up.
void TestImageScale::twiceSizePictures()
{
    QFETCH(QString, name);
    const QString dir = QString::fromUtf8(kraterfahrt::pictureDir) + u'/';
    const Frames small = readFrames(dir + name);
    const Frames twice = readFrames(dir + vcl::doubleSizeName(name));
    QVERIFY(!small.images.isEmpty());
    QCOMPARE(twice.images.size(), small.images.size());
    QCOMPARE(twice.delays, small.delays);
    QCOMPARE(twice.loops, small.loops);
    for (qsizetype i = 0; i < small.images.size(); ++i) {
        QCOMPARE(twice.images[i].size(), small.images[i].size() * 2);
        const double share = doubledShare(small.images[i], twice.images[i]);
        QVERIFY2(share < 0.5,
                 qPrintable(QStringLiteral("frame %1: %2 of the detail is pixel-doubled").arg(i).arg(share)));
    }
}

void TestImageScale::elementDrawsFromTwiceSize_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("file");  // read from the current directory, or a layout's built-in picture
    QTest::newRow("built-in PNG") << QStringLiteral("planet.png") << false;
    QTest::newRow("built-in GIF") << QStringLiteral("fireball.gif") << false;
    QTest::newRow("built-in pixels") << QStringLiteral("logo.pixels") << false;
    QTest::newRow("body picture file") << QStringLiteral("Mars.png") << true;
}

void TestImageScale::elementDrawsFromTwiceSize()
{
    QFETCH(QString, source);
    QFETCH(bool, file);
    Shown shown;
    QString twicePath;
    if (file) {
        shown.image.loadFromFile(source);  // from the run directory, as the game does
        twicePath = vcl::doubleSizeName(source);
    } else {
        NoHandlers handlers;
        vcl::LayoutValue value;
        value.kind = vcl::LayoutValue::Kind::String;
        value.text = source;
        QVERIFY(shown.image.setLayoutProperty(QStringLiteral("Picture"), value, handlers));
        twicePath = QStringLiteral(":/pictures/") + vcl::doubleSizeName(source);
    }
    const QImage twice = vcl::readPicture(twicePath);
    QVERIFY(!twice.isNull());
    QCOMPARE(shown.image.pictureSize(), twice.size() / 2);
    shown.show();
    QCOMPARE(grab(shown.window), shownAtTwice(twice, shown.image.pictureSize()));
}

void TestImageScale::bodyPictureCompanion_data()
{
    QTest::addColumn<QString>("companion");  // what lies beside Mars.png
    QTest::addColumn<bool>("used");
    QTest::newRow("twice the size") << "good" << true;
    QTest::newRow("missing") << "none" << false;
    QTest::newRow("not a picture") << "garbage" << false;
    QTest::newRow("cut short") << "truncated" << false;
    QTest::newRow("wrong size") << "same size" << false;
    QTest::newRow("but no Mars.png") << "good, alone" << true;
}

void TestImageScale::bodyPictureCompanion()
{
    QFETCH(QString, companion);
    QFETCH(bool, used);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });

    // Each pixel unlike its neighbours, and unlike the other size's.
    QImage small(30, 20, QImage::Format_RGB32), twice(60, 40, QImage::Format_RGB32);
    for (int y = 0; y < twice.height(); ++y)
        for (int x = 0; x < twice.width(); ++x) {
            twice.setPixel(x, y, qRgb(x * 4, y * 6, (x * y) % 256));
            small.setPixel(x / 2, y / 2, qRgb(255 - x * 4, y * 3, 90));
        }
    const bool alone = companion == u"good, alone";
    if (!alone)
        QVERIFY(small.save(QStringLiteral("Mars.png")));
    if (companion.startsWith(u"good"))
        QVERIFY(twice.save(QStringLiteral("Mars@2x.png")));
    else if (companion == u"same size")
        QVERIFY(small.save(QStringLiteral("Mars@2x.png")));
    else if (companion != u"none") {
        QFile file(QStringLiteral("Mars@2x.png"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && twice.save(&buffer, "PNG"));
        file.write(companion == u"garbage" ? QByteArray("\x89PNG but not really") : bytes.left(bytes.size() / 2));
    }

    Shown shown;
    shown.image.loadFromFile(QStringLiteral(":/pictures/planet.png"));
    const quint64 old = shown.image.pictureKey();
    if (alone) {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, shown.image.loadFromFile(QStringLiteral("Mars.png")));
        QCOMPARE(shown.image.pictureKey(), old);
        return;
    }
    shown.image.loadFromFile(QStringLiteral("Mars.png"));
    QCOMPARE(shown.image.pictureSize(), small.size());
    shown.show();
    QCOMPARE(grab(shown.window), shownAtTwice(used ? twice : small, small.size()));
}

int main(int argc, char* argv[])
{
    // Every screen here has two pixels per unit, as a 4K laptop's at 200 %.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    vcl::TApplication game;
    Spiel::bilderAnmelden();
    TestImageScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_imagescale.moc"

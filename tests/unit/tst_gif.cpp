// Animations are written with one palette for all their frames; frames
// that hold nothing dense enough to keep still make a valid animation.
#include "Gif.h"
#include "Quantise.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A hole's colour is whatever the reader makes of it.
QRgb hole(QRgb pixel)
{
    return qAlpha(pixel) == 0 ? 0 : pixel;
}

}  // namespace

class TestGif : public QObject {
    Q_OBJECT
private slots:
    void framesWithoutColourMakeAPlainAnimation_data();
    void framesWithoutColourMakeAPlainAnimation();
};

void TestGif::framesWithoutColourMakeAPlainAnimation_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QRgb>("expected");
    const int faint = picturegen::kGifAlphaCut - 1;
    // Without holes, what is too faint to keep is laid over black.
    QTest::newRow("clear, with holes") << 0 << true << qRgba(0, 0, 0, 0);
    QTest::newRow("faint, with holes") << faint << true << qRgba(0, 0, 0, 0);
    QTest::newRow("clear, opaque") << 0 << false << qRgb(0, 0, 0);
    QTest::newRow("faint, opaque") << faint << false << qRgb(0, 0, 0);
}

void TestGif::framesWithoutColourMakeAPlainAnimation()
{
    QFETCH(int, alpha);
    QFETCH(bool, transparent);
    QFETCH(QRgb, expected);

    QImage frame(6, 4, QImage::Format_ARGB32_Premultiplied);
    frame.fill(qRgba(alpha, alpha / 2, 0, alpha));
    picturegen::GifOptions options;
    options.transparent = transparent;
    options.dither = true;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("leer.gif"));
    picturegen::writeGif(path, {frame, frame, frame}, options);

    QImageReader reader(path);
    int frames = 0;
    while (reader.canRead()) {
        QImage read = reader.read();
        QVERIFY2(!read.isNull(), qPrintable(reader.errorString()));
        ++frames;
        QCOMPARE(read.size(), frame.size());
        read = read.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < read.height(); ++y) {
            for (int x = 0; x < read.width(); ++x)
                QCOMPARE(hole(read.pixel(x, y)), expected);
        }
    }
    QCOMPARE(frames, 3);
}

QTEST_MAIN(TestGif)
#include "tst_gif.moc"

// The gauge shows its clamped value and the lamps it calls for, sharp at any resolution, and repaints only on a change.
#include "testsupport.h"
#include "vcl/Application.h"
#include "vcl/Meter.h"

#include <QtTest>

#include <QFile>
#include <QImage>

using testsupport::NoHandlers;

namespace {

bool applyProperties(vcl::TMeter& meter, const QList<vcl::LayoutProperty>& properties)
{
    NoHandlers handlers;
    for (const vcl::LayoutProperty& property : properties) {
        if (!meter.setLayoutProperty(property.key, property.value, handlers)) {
            qWarning("the gauge does not know %s", qPrintable(property.key));
            return false;
        }
    }
    return true;
}

// Sets the gauge up exactly as the game's main window does.
bool setUpAsInTheGame(vcl::TMeter& meter)
{
    QFile file(QStringLiteral(":/layouts/Unit1.form"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const vcl::LayoutObject window = vcl::parseLayout(QString::fromUtf8(file.readAll()));
    for (const vcl::LayoutObject& child : window.children)
        if (child.name == u"GeschwindigkeitAnzeige")
            return applyProperties(meter, child.properties);
    qWarning("the main window has no speed gauge");
    return false;
}

bool setUp(vcl::TMeter& meter, const QString& properties)
{
    const vcl::LayoutObject object =
        vcl::parseLayout(QStringLiteral("object Anzeige: TMeter\n%1end\n").arg(properties));
    return applyProperties(meter, object.properties);
}

// The cockpit panel the gauge sits on in the game.
const QColor panel(0x2a, 0x33, 0x40);

QImage renderAt(vcl::TMeter& meter, int ratio)
{
    QImage image(meter.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(panel);
    meter.render(&image);
    return image;
}

bool isRed(const QColor& c)
{
    return c.red() >= 160 && c.green() <= 100 && c.blue() <= 100;
}

bool isGrey(const QColor& c)
{
    return c.red() >= 90 && c.red() <= 210 && std::abs(c.red() - c.green()) <= 12
        && std::abs(c.green() - c.blue()) <= 12;
}

// Device pixels of a logical square `side` wide in the given corner, inside
// the frame, whose light edges would pass for a grey lamp.
QRect corner(const QImage& image, Qt::Corner where, int side)
{
    const int frame = 2;
    const int ratio = int(image.devicePixelRatio());
    const int s = side * ratio;
    const bool left = where == Qt::TopLeftCorner || where == Qt::BottomLeftCorner;
    const bool top = where == Qt::TopLeftCorner || where == Qt::TopRightCorner;
    const int x = left ? frame * ratio : image.width() - frame * ratio - s;
    const int y = top ? frame * ratio : image.height() - frame * ratio - s;
    return QRect(x, y, s, s);
}

bool anyPixel(const QImage& image, const QRect& area, bool (*test)(const QColor&))
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                return true;
    return false;
}

// Logical bounds of the red pixels: with no red lamp lit, the needle's.
QRectF redBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isRed(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
    const qreal ratio = image.devicePixelRatio();
    return QRectF(bounds.x() / ratio, bounds.y() / ratio, bounds.width() / ratio, bounds.height() / ratio);
}

class CountingMeter : public vcl::TMeter {
public:
    using TMeter::TMeter;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        TMeter::paintEvent(event);
    }
};

class CountingWidget : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

class TestMeter : public QObject {
    Q_OBJECT
private slots:
    void valueAndLamps_data();
    void valueAndLamps();
    void scaleSteps_data();
    void scaleSteps();
    void repaintsOnlyOnChange_data();
    void repaintsOnlyOnChange();
    void lampsShowTheirState_data();
    void lampsShowTheirState();
    void needlePointsAtTheValue_data();
    void needlePointsAtTheValue();
    void scaleIsDrawnAtDeviceResolution_data();
    void scaleIsDrawnAtDeviceResolution();

private:
    vcl::TApplication m_app;
};

void TestMeter::valueAndLamps_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("shown");
    QTest::addColumn<bool>("high");
    QTest::addColumn<bool>("low");
    // The game's gauge: 0 to 12, low lamp at or below 0, high lamp from 1.
    QTest::newRow("below the range: clamped to 0, low lamp") << -3.0 << 0.0 << false << true;
    QTest::newRow("at zero: low lamp") << 0.0 << 0.0 << false << true;
    QTest::newRow("just above zero: no lamp") << 0.01 << 0.01 << false << false;
    QTest::newRow("between the thresholds: no lamp") << 0.5 << 0.5 << false << false;
    QTest::newRow("just below the high threshold: no lamp") << 0.99 << 0.99 << false << false;
    QTest::newRow("at the high threshold: high lamp") << 1.0 << 1.0 << true << false;
    QTest::newRow("above the high threshold: high lamp") << 7.5 << 7.5 << true << false;
    QTest::newRow("at the top of the range") << 12.0 << 12.0 << true << false;
    QTest::newRow("above the range: clamped to 12, high lamp") << 15.0 << 12.0 << true << false;
}

void TestMeter::valueAndLamps()
{
    QFETCH(double, value);
    QFETCH(double, shown);
    QFETCH(bool, high);
    QFETCH(bool, low);
    QWidget window;
    vcl::TMeter meter(&window);
    QVERIFY(setUpAsInTheGame(meter));
    // Coming from the middle of the range, so that every lamp has to follow.
    meter.setValue(6);
    meter.setValue(value);
    QCOMPARE(meter.value(), shown);
    QCOMPARE(meter.highLampLit(), high);
    QCOMPARE(meter.lowLampLit(), low);
}

void TestMeter::scaleSteps_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<double>("majorStep");
    QTest::addColumn<int>("minorDivisions");
    QTest::newRow("0..12 in 3, the game: step 2 in quarters") << 12 << 3 << 2.0 << 4;
    QTest::newRow("0..10 in 5: step 2 in quarters") << 10 << 5 << 2.0 << 4;
    QTest::newRow("0..100 in 3: 33.3 rounds down to 20") << 100 << 3 << 20.0 << 4;
    QTest::newRow("0..12 in 12: step 1 in fifths") << 12 << 12 << 1.0 << 5;
    QTest::newRow("0..50 in 10: step 5 in fifths") << 50 << 10 << 5.0 << 5;
    QTest::newRow("0..1 in 4: 0.25 rounds down to 0.2") << 1 << 4 << 0.2 << 4;
    QTest::newRow("0..90 in 1: 90 rounds down to 50") << 90 << 1 << 50.0 << 5;
}

void TestMeter::scaleSteps()
{
    QFETCH(int, maximum);
    QFETCH(int, ticks);
    QFETCH(double, majorStep);
    QFETCH(int, minorDivisions);
    QWidget window;
    vcl::TMeter meter(&window);
    QVERIFY(setUp(meter, QStringLiteral("Min = 0\nMax = %1\nScaleTicks = %2\n").arg(maximum).arg(ticks)));
    QCOMPARE(meter.majorStep(), majorStep);
    QCOMPARE(meter.minorDivisions(), minorDivisions);
}

void TestMeter::repaintsOnlyOnChange_data()
{
    QTest::addColumn<double>("shown");
    QTest::addColumn<double>("next");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("repaints");
    QTest::newRow("the same value: no repaint") << 6.0 << 6.0 << 1 << false;
    QTest::newRow("a value clamped to the one shown: no repaint") << 12.0 << 15.0 << 1 << false;
    QTest::newRow("another value: repaint") << 6.0 << 6.5 << 1 << true;
    QTest::newRow("a value that lights a lamp: repaint") << 0.5 << 1.0 << 1 << true;
    // 0.0005 turns the needle by 0.004 degrees: its tip moves far less than a pixel.
    QTest::newRow("a change the tip cannot show: no repaint") << 6.0 << 6.0005 << 1 << false;
    QTest::newRow("such changes add up: repaint") << 6.0 << 6.05 << 100 << true;
}

void TestMeter::repaintsOnlyOnChange()
{
    QFETCH(double, shown);
    QFETCH(double, next);
    QFETCH(int, steps);
    QFETCH(bool, repaints);
    QWidget window;
    window.resize(300, 150);
    CountingMeter meter(&window);
    QVERIFY(setUpAsInTheGame(meter));
    meter.move(0, 0);
    // A neighbour whose own repaint tells when the window has painted what
    // was pending; it does not overlap the gauge.
    CountingWidget probe(&window);
    probe.setGeometry(200, 0, 20, 20);
    meter.setValue(shown);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(meter.paints > 0 && probe.paints > 0);

    meter.paints = 0;
    probe.paints = 0;
    for (int i = 1; i <= steps; ++i)
        meter.setValue(shown + (next - shown) * i / steps);
    probe.update();
    QTRY_VERIFY(probe.paints > 0);
    QCOMPARE(meter.paints > 0, repaints);
}

void TestMeter::lampsShowTheirState_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<bool>("high");
    QTest::addColumn<bool>("low");
    // Each row comes from a value with other lamps lit, so that lamps drawn
    // once and kept would show the old state.
    for (int ratio : {1, 2}) {
        const QByteArray at = " at " + QByteArray::number(ratio) + "x";
        QTest::newRow("standing: low lamp red, high lamp grey" + at) << 12.0 << 0.0 << ratio << false << true;
        QTest::newRow("slow: both lamps grey" + at) << 0.0 << 0.5 << ratio << false << false;
        QTest::newRow("too fast: high lamp red, low lamp grey" + at) << 0.5 << 3.5 << ratio << true << false;
    }
}

void TestMeter::lampsShowTheirState()
{
    QFETCH(double, from);
    QFETCH(double, value);
    QFETCH(int, ratio);
    QFETCH(bool, high);
    QFETCH(bool, low);
    QWidget window;
    vcl::TMeter meter(&window);
    QVERIFY(setUpAsInTheGame(meter));
    meter.setValue(from);
    renderAt(meter, ratio);
    meter.setValue(value);
    const QImage image = renderAt(meter, ratio);

    // The high lamp sits in the top-left corner, the low one in the bottom-left.
    const int side = 20;
    const QRect highLamp = corner(image, Qt::TopLeftCorner, side);
    const QRect lowLamp = corner(image, Qt::BottomLeftCorner, side);
    QCOMPARE(anyPixel(image, highLamp, isRed), high);
    QCOMPARE(anyPixel(image, lowLamp, isRed), low);
    // An unlit lamp still shows, in grey.
    if (!high)
        QVERIFY(anyPixel(image, highLamp, isGrey));
    if (!low)
        QVERIFY(anyPixel(image, lowLamp, isGrey));
}

void TestMeter::needlePointsAtTheValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QString>("towards");
    for (int ratio : {1, 2}) {
        const QByteArray at = " at " + QByteArray::number(ratio) + "x";
        QTest::newRow("0 points left" + at) << 0.0 << ratio << "left";
        QTest::newRow("6 points up and left" + at) << 6.0 << ratio << "up-left";
        QTest::newRow("12 points up" + at) << 12.0 << ratio << "up";
    }
}

void TestMeter::needlePointsAtTheValue()
{
    QFETCH(double, value);
    QFETCH(int, ratio);
    QFETCH(QString, towards);
    QWidget window;
    vcl::TMeter meter(&window);
    QVERIFY(setUpAsInTheGame(meter));
    // No red lamp: every red pixel is the needle's.
    QVERIFY(setUp(meter, QStringLiteral("LampActiveColor = clLime\n")));
    meter.setValue(value);
    const QRectF needle = redBounds(renderAt(meter, ratio));
    QVERIFY(!needle.isEmpty());

    // The pivot is near the bottom-right corner, under a cover; what shows of
    // the needle reaches from there out to the scale.
    const double w = meter.width(), h = meter.height();
    const QByteArray bounds = QDebug::toString(needle).toLatin1();
    if (towards == u"left") {
        QVERIFY2(needle.width() > 0.35 * w && needle.height() < 6, bounds);
        QVERIFY2(needle.left() < w / 2 && needle.top() > h / 2, bounds);
    } else if (towards == u"up") {
        QVERIFY2(needle.height() > 0.35 * h && needle.width() < 6, bounds);
        QVERIFY2(needle.left() > w / 2 && needle.top() < h / 2, bounds);
    } else {
        QVERIFY2(needle.width() > 0.25 * w && std::abs(needle.width() - needle.height()) < 0.15 * needle.width(),
                 bounds);
        QVERIFY2(needle.top() < h / 2 && needle.right() > w / 2, bounds);
    }
}

void TestMeter::scaleIsDrawnAtDeviceResolution_data()
{
    QTest::addColumn<int>("ratio");
    QTest::newRow("2x") << 2;
    QTest::newRow("3x") << 3;
}

void TestMeter::scaleIsDrawnAtDeviceResolution()
{
    QFETCH(int, ratio);
    QWidget window;
    vcl::TMeter meter(&window);
    QVERIFY(setUpAsInTheGame(meter));
    meter.setValue(12);
    // Render once at 1x first: the cached scale must follow the new ratio.
    renderAt(meter, 1);
    const QImage image = renderAt(meter, ratio);

    // Upper left half, away from the needle at 12: only labels, ticks and the
    // scale line. A scale drawn at 1x and blown up comes in uniform blocks of
    // ratio x ratio device pixels; one drawn at device resolution does not.
    int detailed = 0;
    for (int y = 0; y + ratio <= image.height() / 2; y += ratio) {
        for (int x = 0; x + ratio <= image.width() / 2; x += ratio) {
            const QRgb first = image.pixel(x, y);
            bool uniform = true;
            for (int dy = 0; dy < ratio && uniform; ++dy)
                for (int dx = 0; dx < ratio && uniform; ++dx)
                    uniform = image.pixel(x + dx, y + dy) == first;
            detailed += !uniform;
        }
    }
    QVERIFY2(detailed > 50, qPrintable(QStringLiteral("%1 detailed blocks").arg(detailed)));
}

QTEST_MAIN(TestMeter)
#include "tst_meter.moc"

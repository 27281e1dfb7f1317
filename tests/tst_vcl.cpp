// The window library keeps the semantics the game relies on: colours with
// red in the low byte, clamping bars, timers that do not restart, and
// exceptions reported without ending the loop.
#include "testsupport.h"
#include "vcl/Shell.h"

#include <QtTest>

using testsupport::MessageBoxCatcher;

// Drives the window library through its public calls and compares what it reads back. Slots ending
// in _data fill a table, and Qt Test then runs the slot of the same name once per row, fetching
// the columns by name with QFETCH. A failed QCOMPARE or QVERIFY returns from its slot at once, so
// anything set outside the slot has to be undone before the check. The one m_app lives as long as
// the test object and is shared by the slots; windows, bars and timers are locals that end with
// their slot.
class TestVcl : public QObject {
    Q_OBJECT
private slots:
    void colors_data();
    void colors();
    void colorNames();
    void trackBarClamps_data();
    void trackBarClamps();
    void progressBarClamps_data();
    void progressBarClamps();
    void progressBarShowsItsPosition();
    void labelSizesToItsText();
    void timerEnabledTwiceKeepsItsSchedule();
    void timerDisabledStops();
    void coarseTimerKeepsItsState_data();
    void coarseTimerKeepsItsState();
    void exceptionIsReportedAndTheLoopGoesOn();
    void formSizesAreOuterSizes();
    void shellOpenResolvesAgainstTheCurrentDirectory();

private:
    vcl::TApplication m_app;
};

void TestVcl::colors_data()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("clRed") << uint(vcl::clRed) << QColor(255, 0, 0);
    QTest::newRow("clNavy") << uint(vcl::clNavy) << QColor(0, 0, 128);
    QTest::newRow("clOlive") << uint(vcl::clOlive) << QColor(128, 128, 0);
    QTest::newRow("clAqua") << uint(vcl::clAqua) << QColor(0, 255, 255);
    // Read from the low byte up this is FF red, 80 green and 00 blue, hence 255, 128, 0. Taking
    // the bytes in the usual RGB order would give 0, 128, 255 and fail the row.
    QTest::newRow("orange $0080FF") << 0x0080FFu << QColor(255, 128, 0);
    // A default QColor is invalid and compares unequal to black, so the row fails if "no colour"
    // ever turns into one that can be drawn.
    QTest::newRow("clNone") << uint(vcl::clNone) << QColor();
    QTest::newRow("clWindowText") << uint(vcl::clWindowText) << QApplication::palette().color(QPalette::WindowText);
}

void TestVcl::colors()
{
    QFETCH(uint, color);
    QFETCH(QColor, expected);
    QCOMPARE(vcl::toQColor(color), expected);
}

void TestVcl::colorNames()
{
    QCOMPARE(vcl::colorFromName(QStringLiteral("clGreen")), vcl::TColor(0x008000));
    QCOMPARE(vcl::colorFromName(QStringLiteral("$0080FF")), vcl::TColor(0x0080FF));
    // An unknown name has to throw; a silent fallback colour would hide a typing error in a
    // layout.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, vcl::colorFromName(QStringLiteral("clPurpleish")));
}

void TestVcl::trackBarClamps_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside") << 17 << 17;
    QTest::newRow("below") << -5 << 1;
    QTest::newRow("above") << 21 << 20;
    // The extreme value catches a clamp that subtracts before it compares and so overflows.
    QTest::newRow("int minimum") << INT_MIN << 1;
}

void TestVcl::trackBarClamps()
{
    QFETCH(int, position);
    QFETCH(int, expected);
    vcl::TTrackBar bar(nullptr);
    bar.setRange(1, 20);
    // No row expects 10, so a setPosition that merely ignored an out-of-range value would fail
    // here instead of passing by chance.
    bar.setPosition(10);
    bar.setPosition(position);
    QCOMPARE(bar.position(), expected);
}

void TestVcl::progressBarClamps_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside") << 4200 << 4200;
    QTest::newRow("below") << -190 << 0;
    QTest::newRow("above") << 100000 << 10000;
    QTest::newRow("int maximum") << INT_MAX << 10000;
}

void TestVcl::progressBarClamps()
{
    QFETCH(int, position);
    QFETCH(int, expected);
    vcl::TProgressBar bar(nullptr);
    bar.setRange(0, 10000);
    bar.setPosition(5000);
    bar.setPosition(position);
    QCOMPARE(bar.position(), expected);
}

void TestVcl::progressBarShowsItsPosition()
{
    QWidget window;
    window.resize(200, 50);
    vcl::TProgressBar bar(&window);
    bar.setGeometry(10, 10, 105, 19);
    bar.setRange(0, 10000);
    bar.setPosition(10000);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QColor fill = vcl::toQColor(vcl::clHighlight);
    // Small steps that do not reach the next pixel, then one that does: the
    // bar must end up drawn at its final position.
    for (int fuel = 10000; fuel >= 2500; fuel -= 10)
        bar.setPosition(fuel);
    // At 2500 of 10000 a bar 105 pixels wide is filled for about 26 pixels. The point 20 pixels
    // into the bar must therefore be filled and the one 40 pixels in must not. One step of 10
    // moves the edge by about a tenth of a pixel.
    QTRY_COMPARE(window.grab().toImage().pixelColor(10 + 20, 20), fill);
    QTRY_VERIFY(window.grab().toImage().pixelColor(10 + 40, 20) != fill);
}

void TestVcl::labelSizesToItsText()
{
    QWidget window;
    vcl::TLabel label(&window);
    label.setFont(vcl::makeFont(QStringLiteral("Arial Narrow"), 16));
    label.setCaption(QStringLiteral("Höhe: 0,00 m"));
    // A window nobody has opened yet sizes its labels when it opens.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(label.size(), vcl::textExtent(label.font(), label.caption()));
    const QSize shortSize = label.size();
    label.setCaption(QStringLiteral("Höhe: 50.000,00 m"));
    QVERIFY(label.width() > shortSize.width());
    QCOMPARE(label.size(), vcl::textExtent(label.font(), label.caption()));
    // The ink of a text can be wider than its advance, so the label is also measured against the
    // bounding rectangle; a narrower label would cut the last letter.
    QVERIFY(label.width() >= QFontMetrics(label.font()).boundingRect(label.caption()).width());
    // So does a change made while the window was closed.
    window.hide();
    label.setCaption(QStringLiteral("Höhe: 0 m"));
    window.show();
    // There is no wait after show(): the size has to be right as soon as the call returns.
    QCOMPARE(label.size(), vcl::textExtent(label.font(), label.caption()));
    label.setFont(vcl::makeFont(QStringLiteral("Arial Narrow"), 30));
    QCOMPARE(label.size(), vcl::textExtent(label.font(), label.caption()));
    label.setFontColor(vcl::clGreen);
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(label.fontColor(), vcl::clGreen);
}

void TestVcl::timerEnabledTwiceKeepsItsSchedule()
{
    vcl::TTimer timer(nullptr);
    timer.setEnabled(false);
    timer.setInterval(400);
    int ticks = 0;
    timer.setOnTimer([&] { ++ticks; });
    timer.setEnabled(true);
    QTest::qWait(250);
    const int before = timer.remainingTime();
    timer.setEnabled(true);
    // A restart would put the next tick a whole interval away again.
    QVERIFY2(timer.remainingTime() <= before, qPrintable(QString::number(timer.remainingTime())));
    // About 150 ms of the 400 are left after the wait, while a restarted timer would read close to
    // 400. The limit of 300 leaves room for a late wake-up.
    QVERIFY(timer.remainingTime() < 300);
    QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 2000);
}

void TestVcl::timerDisabledStops()
{
    vcl::TTimer timer(nullptr);
    // Nothing enables this timer: a new one is already enabled, so an interval and a handler are
    // enough to make it tick.
    timer.setInterval(10);
    int ticks = 0;
    timer.setOnTimer([&] { ++ticks; });
    QTRY_VERIFY(ticks > 0);
    timer.setEnabled(false);
    const int stopped = ticks;
    QTest::qWait(50);
    QCOMPARE(ticks, stopped);
    QCOMPARE(timer.remainingTime(), -1);
}

void TestVcl::coarseTimerKeepsItsState_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("running") << true;
    QTest::newRow("stopped") << false;
}

// Letting a timer's ticks move must neither start a stopped timer nor stop
// a running one.
void TestVcl::coarseTimerKeepsItsState()
{
    QFETCH(bool, enabled);
    vcl::TTimer timer(nullptr);
    timer.setInterval(25);
    timer.setEnabled(enabled);
    int ticks = 0;
    timer.setOnTimer([&] { ++ticks; });
    timer.setCoarse(true);
    QCOMPARE(timer.enabled(), enabled);
    if (enabled) {
        QTRY_VERIFY(ticks >= 2);
    } else {
        // 80 ms covers three intervals of 25 ms, enough for a wrongly started timer to show
        // itself.
        QTest::qWait(80);
        QCOMPARE(ticks, 0);
        QCOMPARE(timer.remainingTime(), -1);
    }
}

void TestVcl::exceptionIsReportedAndTheLoopGoesOn()
{
    MessageBoxCatcher boxes;
    vcl::dispatch([] { throw std::runtime_error("Datei „x.png“ fehlt"); });
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Datei „x.png“ fehlt")});
    QCOMPARE(boxes.icons.first(), QMessageBox::Critical);
    // Timers still tick after the report.
    int ticks = 0;
    QTimer::singleShot(1, [&] { ++ticks; });
    QTRY_COMPARE(ticks, 1);
}

void TestVcl::formSizesAreOuterSizes()
{
    struct Window : vcl::TForm {
        Window() : TForm(QStringLiteral("TWindow"), QString()) {}
    } window;
    window.setWidth(417);
    window.setHeight(279);
    // size() is the client area, so the frame accounts for 16 pixels of the width (417 - 401) and
    // 38 of the height (279 - 241).
    QCOMPARE(window.size(), QSize(401, 241));
    QCOMPARE(window.outerWidth(), 417);
    QCOMPARE(window.outerHeight(), 279);
}

void TestVcl::shellOpenResolvesAgainstTheCurrentDirectory()
{
    QStringList opened;
    vcl::setShellOpener([&](const QString& path) { opened << path; });
    vcl::ShellOpen(nullptr, QStringLiteral("Programmhilfe.pdf"));
    // The opener captures the local list by reference, so it is taken out again before the
    // comparison, which may leave the slot early.
    vcl::setShellOpener({});
    QCOMPARE(opened, QStringList{QDir::current().absoluteFilePath(QStringLiteral("Programmhilfe.pdf"))});
}

QTEST_MAIN(TestVcl)
#include "tst_vcl.moc"

// Enabling a running timer does not restart it, disabling stops it, and
// loosening its ticks leaves it running or stopped as it was.
#include "vcl/Application.h"
#include "vcl/Timer.h"

#include <QtTest>

class TestTimer : public QObject {
    Q_OBJECT
private slots:
    void timerEnabledTwiceKeepsItsSchedule();
    void timerDisabledStops();
    void coarseTimerKeepsItsState_data();
    void coarseTimerKeepsItsState();

private:
    vcl::TApplication m_app;
};

void TestTimer::timerEnabledTwiceKeepsItsSchedule()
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
    QVERIFY(timer.remainingTime() < 300);
    QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 2000);
}

void TestTimer::timerDisabledStops()
{
    vcl::TTimer timer(nullptr);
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

void TestTimer::coarseTimerKeepsItsState_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("running") << true;
    QTest::newRow("stopped") << false;
}

// Letting a timer's ticks move must neither start a stopped timer nor stop
// a running one.
void TestTimer::coarseTimerKeepsItsState()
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
        QTest::qWait(80);
        QCOMPARE(ticks, 0);
        QCOMPARE(timer.remainingTime(), -1);
    }
}

QTEST_MAIN(TestTimer)
#include "tst_timer.moc"

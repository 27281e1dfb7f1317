// How well the flight's clock keeps wall-clock time: the real step timer in
// the real window, run for a long flight.
//   bench_clock [ticks=600] [ansagen]
// With "ansagen" the flight is called out as for a running screen reader,
// and descends through the altitude marks from 40 km down.
#include "Sound.h"
#include "inprocess.h"
#include "vcl/os/ScreenReader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>

namespace {

// Notes when each tick of the step timer is dispatched. That QTimer is
// private to vcl::TTimer and other windows run timers of the same interval,
// so it is recognised as the timer whose event advanced the flight's clock.
class TickWatch : public QObject {
public:
    TickWatch(const QElapsedTimer& clock, std::size_t ticks) : m_clock(clock), m_ticks(ticks) {}

    std::vector<qint64> dispatched;  // ns after the timer was enabled

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_step && m_candidate && Form1->zeit != m_zeitBefore) {
            m_step = m_candidate;
            record(m_candidateAt);
        }
        if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched)) {
            const qint64 now = m_clock.nsecsElapsed();
            if (watched == m_step) {
                record(now);
            } else if (!m_step) {
                m_candidate = watched;
                m_candidateAt = now;
                m_zeitBefore = Form1->zeit;
            }
        }
        return false;
    }

private:
    void record(qint64 at)
    {
        dispatched.push_back(at);
        // The tick being dispatched still runs: quitting takes effect when
        // control is back in the event loop.
        if (dispatched.size() == m_ticks)
            QCoreApplication::quit();
    }

    const QElapsedTimer& m_clock;
    std::size_t m_ticks;
    QObject* m_step = nullptr;
    QObject* m_candidate = nullptr;
    qint64 m_candidateAt = 0;
    double m_zeitBefore = 0.0;
};

// A timer that lines its wake-ups up with the clock's whole tenths of a
// second, as Qt's coarse timers do (moving each by up to 5 %), ends up
// furthest from its own schedule when it starts half way between two tenths:
// starting there makes such a timer show in the drift on every run rather
// than by the luck of the moment. Qt's timers and steady_clock read the same
// monotonic clock.
void waitUntilHalfWayBetweenTenths(int intervalMs)
{
    using namespace std::chrono;
    const auto phase = [intervalMs] {
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() % intervalMs;
    };
    while (phase() != intervalMs / 2) {}
}

}  // namespace

int main(int argc, char* argv[])
{
    vcl::prepareQt();
    QApplication app(argc, argv);
    bench::requireXcb();
    const int ticks = bench::intArgument(argc, argv, 1, 600);
    constexpr int intervalMs = 100;

    // The engine sounds all the way through, as in a flight by a player.
    bench::GameWindows windows({.ton = true, .vorgabe = {.spielart = Spielart::Frei}});
    windows.spiel().ton()->ausgabeStarten();
    katalogAnwenden(*katalogSuchen(QStringLiteral("Mars")));
    Form1->startwerteLaden();
    Form1->hoehe = 1e9;  // far enough up that the flight never lands
    const bool ansagen = argc > 2 && QByteArray(argv[2]) == "ansagen";
    if (ansagen) {
        vcl::ScreenReader::instance()->setRunning(true);
        // Past the marks from 40 km to 2000 m in a minute, without
        // touching down.
        Form1->hoehe = 44000;
        Form1->velocity = 600;
    }
    Form1->treibstoff = 1e9;
    Form1->treibstoffBox->setChecked(true);
    Form3->show();
    Form1->show();
    // Let the windows map and paint first, so the flight starts from a
    // running game rather than from start-up work.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    QElapsedTimer clock;
    TickWatch watch(clock, std::size_t(ticks));
    app.installEventFilter(&watch);
    // The first tick is due one interval after this instant, tick k at k
    // intervals: simulated and wall time share this origin.
    waitUntilHalfWayBetweenTenths(intervalMs);
    clock.start();
    Form1->startKnopfClick();
    app.exec();
    Form1->abbrechenKnopfClick();
    app.removeEventFilter(&watch);

    if (watch.dispatched.size() != std::size_t(ticks)) {
        std::fprintf(stderr, "saw %zu of %d ticks\n", watch.dispatched.size(), ticks);
        return 1;
    }
    std::vector<double> lateMs;
    for (std::size_t k = 0; k < watch.dispatched.size(); ++k)
        lateMs.push_back(double(watch.dispatched[k]) / 1e6 - double((k + 1) * intervalMs));

    const double wallS = double(watch.dispatched.back()) / 1e9;
    const double simS = Form1->zeit;
    const double driftPercent = (simS - wallS) / wallS * 100.0;
    const bool pass = std::abs(driftPercent) <= 0.01;
    std::printf("bench_clock%s: ticks %d  simulated %.3f s  wall %.4f s  drift %+.5f %% (goal |drift| <= 0.01 %%) %s\n",
                ansagen ? " (call-outs on)" : "", ticks, simS, wallS, driftPercent, pass ? "PASS" : "FAIL");
    std::printf("bench_clock: tick lateness min %.3f ms  median %.3f ms  p95 %.3f ms  max %.3f ms\n",
                bench::percentile(lateMs, 0), bench::median(lateMs), bench::percentile(lateMs, 95),
                bench::percentile(lateMs, 100));
    return pass ? 0 : 1;
}

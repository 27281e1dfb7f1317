// The cost of one tick in the real simulation window: the physics step, the
// read-outs and the repaint they cause, beside a bare Qt window that shows
// the same kind of changing numbers.
//   bench_tick [iterations=2000 [game|floor]]
#include "Sound.h"
#include "inprocess.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <functional>

namespace {

// A plain window with what ausgeben() changes: five labels, a label on its
// own background, a progress bar and a slider.
class FloorWindow : public QWidget {
public:
    FloorWindow()
    {
        setWindowTitle(QStringLiteral("Vergleichsfenster"));
        resize(1003, 578);
        for (std::size_t i = 0; i < m_labels.size(); ++i) {
            m_labels[i] = new QLabel(this);
            m_labels[i]->setGeometry(480, 280 + 30 * int(i), 200, 22);
        }
        m_percent = new QLabel(this);
        m_percent->setAutoFillBackground(true);
        m_percent->setGeometry(498, 440, 40, 16);
        m_bar = new QProgressBar(this);
        m_bar->setRange(0, 10000);
        m_bar->setTextVisible(false);
        m_bar->setGeometry(498, 460, 105, 19);
        m_slider = new QSlider(Qt::Vertical, this);
        m_slider->setRange(0, 50000);
        m_slider->setGeometry(440, 350, 18, 98);
        tick();
    }

    void tick()
    {
        ++m_n;
        const double fuel = 10000 - (m_n % 1000) * 10;
        const double height = 50000 - (m_n % 400) * 100.5;
        m_labels[0]->setText(QStringLiteral("Zeit: ") + QString::number(m_n * 0.1, 'f', 1) + QStringLiteral(" s"));
        m_labels[1]->setText(QStringLiteral("Höhe: ") + QString::number(height, 'f', 2) + QStringLiteral(" m"));
        m_labels[2]->setText(QStringLiteral("Geschw.: ") + QString::number(1000 - (m_n % 400) * 1.2, 'f', 2)
                             + QStringLiteral(" m/s"));
        m_labels[3]->setText(QStringLiteral("Treibstoff: ") + QString::number(fuel, 'f', 0) + QStringLiteral(" l"));
        m_labels[4]->setText(meldungGlueck);
        m_percent->setText(QString::number(int(fuel / 100)) + QStringLiteral(" %"));
        m_bar->setValue(int(fuel));
        m_slider->setValue(int(50000 - height));
    }

private:
    std::array<QLabel*, 5> m_labels{};
    QLabel* m_percent = nullptr;
    QProgressBar* m_bar = nullptr;
    QSlider* m_slider = nullptr;
    int m_n = 0;
};

// Counts paint events, to show that a measured tick really repainted.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void showAndSettle(QWidget* shown)
{
    shown->move(0, 0);
    shown->show();
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 3000 && !(shown->windowHandle() && shown->windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The first paint after exposure is not a tick's.
    const qint64 exposed = wait.elapsed();
    while (wait.elapsed() < exposed + 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Waits until the X server has carried out every request sent so far. Ticks
// come 100 ms apart in the game, so each starts with the server idle; run
// back to back, a tick would wait for the previous one's pictures instead.
void syncWithServer()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// One tick and the repaint it causes. Painting is delivered by the posted
// UpdateRequest, so sending the posted events paints and flushes now; timers
// and X events are left to the event loop outside the measured span.
double timedTick(const std::function<void()>& tick)
{
    QCoreApplication::processEvents();
    syncWithServer();
    QElapsedTimer t;
    t.start();
    tick();
    QCoreApplication::sendPostedEvents();
    return double(t.nsecsElapsed()) / 1000.0;
}

// A window measured, with its tick and what was measured of it.
struct Side {
    const char* name;
    QWidget* window;
    std::function<void()> tick;
    std::vector<double> micros;
    double paintsPerTick = 0.0;
};

void showOnly(Side& shown, std::vector<Side>& sides)
{
    for (Side& side : sides)
        if (&side != &shown)
            side.window->hide();
    showAndSettle(shown.window);
}

}  // namespace

int main(int argc, char* argv[])
{
    vcl::prepareQt();
    QApplication app(argc, argv);
    bench::requireXcb();
    const int iterations = bench::intArgument(argc, argv, 1, 2000);
    // "game" or "floor" measures only that window, for a profiler's run.
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    constexpr int blocks = 10;
    const int perBlock = std::max(1, iterations / blocks);

    // The sound follows every step, and plays.
    bench::GameWindows windows({.ton = true, .vorgabe = {.spielart = Spielart::Frei}});
    windows.spiel().ton()->ausgabeStarten();
    // The step timer runs, as in flight, but never fires by itself here:
    // the sound hears a flight, not a touchdown at every step.
    Form1->Timer1->setInterval(24 * 3600 * 1000);
    Form1->Timer1->setEnabled(true);
    katalogAnwenden(*katalogSuchen(QStringLiteral("Mars")));
    Form1->startwerteLaden();
    // Thrust on, so fuel, its percentage and the gauges change as in flight.
    Form1->treibstoffBox->setChecked(true);
    int step = 0;
    FloorWindow floor;
    std::vector<Side> sides;
    if (only.isEmpty() || only == u"game")
        sides.push_back({"game",
                         Form1,
                         [&step] {
                             // Back to the top of the descent well before it could land.
                             if (step++ % 200 == 0)
                                 Form1->startwerteLaden();
                             Form1->Timer1Timer();
                         },
                         {}});
    if (only.isEmpty() || only == u"floor")
        sides.push_back({"floor", &floor, [&floor] { floor.tick(); }, {}});

    // Warm up: caches, glyphs, the backing stores.
    for (Side& side : sides) {
        showOnly(side, sides);
        for (int i = 0; i < 300; ++i)
            timedTick(side.tick);
    }

    for (int b = 0; b < blocks; ++b) {
        // Alternate which goes first, so slow drifts of the machine hit both.
        for (std::size_t k = 0; k < sides.size(); ++k) {
            Side& side = sides[(std::size_t(b) + k) % sides.size()];
            showOnly(side, sides);
            for (int i = 0; i < perBlock; ++i)
                side.micros.push_back(timedTick(side.tick));
        }
    }

    // Paints per tick, outside the measurement: the global filter costs time.
    for (Side& side : sides) {
        showOnly(side, sides);
        PaintCounter counter;
        app.installEventFilter(&counter);
        for (int i = 0; i < 100; ++i)
            timedTick(side.tick);
        app.removeEventFilter(&counter);
        side.paintsPerTick = counter.paints / 100.0;
    }

    for (const Side& side : sides)
        std::printf("bench_tick: %-5s %zu ticks  median %7.1f us  p95 %7.1f us  (%.1f widget paints/tick)\n", side.name,
                    side.micros.size(), bench::median(side.micros), bench::percentile(side.micros, 95),
                    side.paintsPerTick);
    bool pass = true;
    if (sides.size() == 2) {
        const double ratio = bench::percentile(sides[0].micros, 95) / bench::percentile(sides[1].micros, 95);
        pass = ratio <= 1.5;
        std::printf("bench_tick: p95 game/floor %.2f (goal <= 1.5) %s\n", ratio, pass ? "PASS" : "FAIL");
    }
    return pass ? 0 : 1;
}

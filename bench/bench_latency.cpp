// From a key press to the sound it changes, as a player hears it: the game's
// real windows on a real X display, each key sent through the X server, the
// sound played into a real PulseAudio null sink whose monitor is recorded
// (run it through tests/desktop/null_sink.sh, as bench/run.sh does). And how steady
// a sustained engine stays meanwhile.
//   bench_latency [rounds=10] [loaded] [pipewire]
// With "loaded" a busy loop runs on every core beside the game; "pipewire"
// only names the server in the figures (run it through
// bench/pipewire_sink.sh then).
#include "inprocess.h"
#include "listening.h"

#include "Sound.h"
#include "vcl/os/AudioOut.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <xcb/xcb.h>

#include <csignal>
#include <functional>
#include <map>
#include <sys/wait.h>
#include <thread>

using sound::Synth;

namespace {

constexpr double medianGoalMs = 50;
constexpr double worstGoalMs = 80;
constexpr double dipGoalDb = 6;

// X keysyms of the keys pressed.
constexpr xcb_keysym_t keyD = 'd', keyM = 'm', keyV = 'v', keyEnd = 0xff57;

// A key press and release sent to the window through the X server, as the
// keyboard's would come.
class XKeys {
public:
    XKeys()
    {
        m_x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const xcb_setup_t* setup = xcb_get_setup(m_x);
        m_min = setup->min_keycode;
        auto* map =
            xcb_get_keyboard_mapping_reply(m_x,
                                           xcb_get_keyboard_mapping(m_x, m_min,
                                                                    std::uint8_t(setup->max_keycode - m_min + 1)),
                                           nullptr);
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        for (int i = 0; i < xcb_get_keyboard_mapping_keysyms_length(map); ++i)
            m_codes.emplace(syms[i], xcb_keycode_t(m_min + i / map->keysyms_per_keycode));
        std::free(map);
    }

    void press(QWidget* window, xcb_keysym_t sym)
    {
        for (std::uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
            xcb_key_press_event_t e{};
            e.response_type = type;
            e.detail = m_codes.at(sym);
            e.event = xcb_window_t(window->winId());
            e.root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
            e.same_screen = 1;
            xcb_send_event(m_x, 0, e.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        }
        xcb_flush(m_x);
    }

private:
    xcb_connection_t* m_x;
    int m_min;
    std::map<xcb_keysym_t, xcb_keycode_t> m_codes;
};

// The null sink takes samples its own latency before it would play them:
// PulseAudio's as it configured it; PipeWire's, which says 0 there, is a
// cycle of its graph, which runs at the shortest quantum a stream asked for.
double sinkLatencyMs()
{
    auto pactl = [](const QString& what) {
        // Its words untranslated: the benchmarks run the game in German,
        // and pactl says "Latenz ... eingestellt" then.
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.remove(QStringLiteral("LANGUAGE"));
        umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        QProcess p;
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral("pactl"), {QStringLiteral("list"), what});
        p.waitForFinished(5000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    static const QRegularExpression configured(QStringLiteral("Latency: \\d+ usec, configured (\\d+) usec"));
    const auto m = configured.match(pactl(QStringLiteral("sinks")));
    if (!m.hasMatch())
        return -1;
    if (const double ms = m.captured(1).toDouble() / 1000; ms > 0)
        return ms;
    static const QRegularExpression quantum(QStringLiteral("node.latency = \"(\\d+)/(\\d+)\""));
    double ms = -1;
    for (const auto& q : quantum.globalMatch(pactl(QStringLiteral("sink-inputs")))) {
        const double cycle = 1000 * q.captured(1).toDouble() / q.captured(2).toDouble();
        ms = ms < 0 ? cycle : std::min(ms, cycle);
    }
    return std::max(ms, 0.0);
}

void fly(int schub)
{
    Form1->hoehe = 45000;
    Form1->velocity = 500;
    Form1->treibstoff = 1e9;
    Form1->treibstoffBox->setChecked(schub > 0);
    Form1->Schubregulierung->setPosition(std::max(schub, 1));
    Form1->Timer1->setEnabled(true);
}

struct Case {
    const char* name;
    std::function<void(sound::Sound&)> before;
    xcb_keysym_t key;
};

}  // namespace

int main(int argc, char* argv[])
{
    const int rounds = bench::intArgument(argc, argv, 1, 10);
    QByteArrayList words;
    for (int i = 2; i < argc; ++i)
        words << argv[i];
    const bool loaded = words.contains("loaded");
    const QString recording = qEnvironmentVariable("KRATERFAHRT_SINK_RECORDING");
    if (recording.isEmpty()) {
        std::fprintf(stderr, "run it through tests/desktop/null_sink.sh, which records the null sink\n");
        return 2;
    }
    std::vector<pid_t> hogs;
    if (loaded) {
        for (unsigned i = 0; i < std::thread::hardware_concurrency(); ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                volatile unsigned long n = 0;
                for (;;)
                    n = n + 1;
            }
            hogs.push_back(pid);
        }
    }

    QApplication app(argc, argv);
    bench::requireXcb();
    // Mute and unmute are remembered: in a store of the benchmark's own.
    QTemporaryDir store;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, store.path());
    bench::GameWindows windows;
    sound::Sound sound;
    windows.spiel().tonAnschliessen(sound);
    sound.ausgabeStarten();
    listening::Recording heard(recording, Synth::rate);
    if (!heard.open())
        return 2;
    XKeys keys;
    Form1->show();
    Form1->activateWindow();
    if (!QTest::qWaitForWindowActive(Form1)) {
        std::fprintf(stderr, "the simulation window never became active\n");
        return 2;
    }
    Form1->Schubregulierung->setFocus();
    fly(10);
    QTest::qWait(1000);
    const double sinkMs = sinkLatencyMs();

    const std::vector<Case> cases = {
        {"engine on", [](sound::Sound&) { fly(0); }, keyD},
        {"throttle 1 to 20", [](sound::Sound&) { fly(1); }, keyEnd},
        {"engine off", [](sound::Sound&) { fly(10); }, keyD},
        {"mute", [](sound::Sound&) { fly(10); }, keyM},
        {"unmute",
         [](sound::Sound& s) {
             fly(10);
             s.setStumm(true);
         },
         keyM},
        {"descent tone on", [](sound::Sound&) { fly(0); }, keyV},
    };
    // A steady engine first, two seconds at each of three throttles: its
    // deepest dip in 25 ms windows (one period of its lowest tone).
    std::vector<double> dips;
    for (int schub : {1, 10, 20}) {
        fly(schub);
        QTest::qWait(300);
        const qint64 from = heard.frameAt(heard.now());
        QTest::qWait(2000);
        dips.push_back(listening::deepestDip(
            listening::envelope(heard.read(from, heard.frameAt(heard.now())), Synth::rate / 40, Synth::rate / 200)));
    }

    std::map<std::string, std::vector<double>> byCase;
    std::vector<double> all;
    int missed = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const Case& c : cases) {
            sound.setStumm(false);
            sound.setSinkton(false);
            c.before(sound);
            QTest::qWait(250);
            heard.restartTimeline();
            QTest::qWait(250);
            const double pressed = heard.now();
            keys.press(Form1, c.key);
            QTest::qWait(450);
            const qint64 at = heard.frameAt(pressed);
            const auto change = listening::changeHeard(heard.read(at - Synth::rate / 5, at),
                                                       heard.read(at, at + Synth::rate * 45 / 100), Synth::rate);
            if (!change) {
                ++missed;
                continue;
            }
            const double ms = heard.taken(at + qint64(*change)) - pressed + sinkMs;
            byCase[c.name].push_back(ms);
            all.push_back(ms);
        }
    }
    Form1->Timer1->setEnabled(false);
    for (pid_t pid : hogs) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }

    QStringList named;
    if (words.contains("pipewire"))
        named << QStringLiteral("PipeWire");
    if (loaded)
        named << QStringLiteral("every core busy");
    const QByteArray variantText =
        named.isEmpty() ? QByteArray() : (QStringLiteral(" (") + named.join(QStringLiteral(", ")) + u')').toUtf8();
    const char* variant = variantText.constData();
    for (const auto& [name, values] : byCase)
        std::printf("bench_latency%s: %-16s median %5.1f ms  max %5.1f ms\n", variant, name.c_str(),
                    bench::median(values), bench::percentile(values, 100));
    const double median = bench::median(all), worst = bench::percentile(all, 100);
    const double dip = bench::percentile(dips, 100);
    const bool pass = missed == 0 && sinkMs >= 0 && median <= medianGoalMs && worst <= worstGoalMs;
    std::printf("bench_latency%s: key to sound, %zu presses on %s (null sink's own %.1f ms included): median %.1f ms "
                "(goal <= %.0f)  worst %.1f ms (goal <= %.0f)%s %s\n",
                variant, all.size(), qPrintable(sound.ausgabe()->backend()), sinkMs, median, medianGoalMs, worst,
                worstGoalMs, missed ? qPrintable(QStringLiteral("  %1 never heard").arg(missed)) : "",
                pass ? "PASS" : "FAIL");
    std::printf("bench_latency%s: steady engine at throttle 1, 10, 20, deepest dip %.1f dB (goal < %.0f) %s\n", variant,
                dip, dipGoalDb, dip < dipGoalDb ? "PASS" : "FAIL");
    return pass && dip < dipGoalDb ? 0 : 1;
}

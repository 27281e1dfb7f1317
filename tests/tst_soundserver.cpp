// The game heard through a real sound server: a PulseAudio with a null sink,
// whose monitor is recorded while the game flies. Levels are compared with
// generous margins, never sample by sample. And with no server at all the
// game still flies, silently, without a word.
#include "testsupport.h"

#include "Sound.h"
#include "vcl/AudioOut.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using sound::Sound;
using testsupport::GameWindows;

namespace {

// Plays the game into a server process of the test's own, records that server's output with a
// second process and reduces the recording to levels that are compared between flight states.
// fliegen sets such a state on Form1 and starts the timer last, starten builds the windows and
// then the sound that watches them, and pegel measures. PULSE_SERVER is set before starten, as it
// decides where the sound goes. The sound watches Form1, so it is taken down before the windows.
void fliegen(double hoehe, double velocity, int schub)
{
    Form1->hoehe = hoehe;
    Form1->velocity = velocity;
    Form1->treibstoff = 10000;
    Form1->treibstoffBox->setChecked(schub > 0);
    // The throttle's scale starts at 1, so a schub of 0 leaves the slider at 1 and is expressed by
    // the unchecked box alone.
    Form1->Schubregulierung->setPosition(std::max(schub, 1));
    Form1->Timer1->setEnabled(true);
}

}  // namespace

class TestSoundServer : public QObject {
    Q_OBJECT
private slots:
    // Keeps stored settings in the temporary directory, away from the user's own.
    void initTestCase() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path()); }
    void cleanup();
    void nullSink();
    void noServer();

private:
    void starten();
    // Records for a while and gives the level (RMS, 0..1) of its second half.
    double pegel(int millisekunden);

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_rec;
    std::unique_ptr<GameWindows> m_windows;
    std::unique_ptr<Sound> m_sound;
};

void TestSoundServer::cleanup()
{
    m_sound.reset();
    m_windows.reset();
    m_rec.kill();
    m_rec.waitForFinished();
    m_server.terminate();
    if (!m_server.waitForFinished(3000))
        m_server.kill();
}

void TestSoundServer::starten()
{
    m_windows = std::make_unique<GameWindows>();
    m_sound = std::make_unique<Sound>();
    m_sound->beobachten(*Form1);
    m_sound->ausgabeStarten();
}

double TestSoundServer::pegel(int millisekunden)
{
    // Drops what was recorded before the call, so that the level belongs to the present state.
    m_rec.readAllStandardOutput();
    QTest::qWait(millisekunden);
    const QByteArray data = m_rec.readAllStandardOutput();
    const auto* samples = reinterpret_cast<const std::int16_t*>(data.constData());
    const qsizetype n = data.size() / 2;
    double summe = 0;
    // Skips the first half, where the last change and the delay of the sound path may still show.
    // 800 ms at 22050 Hz give about 17640 samples, of which the last 8820 count.
    for (qsizetype i = n / 2; i < n; ++i)
        summe += double(samples[i]) * samples[i];
    // -1 marks too little data, a value no real level can have; the check on stille uses it to
    // tell a silent recording from none.
    return n < 4 ? -1 : std::sqrt(summe / double(n - n / 2)) / 32768.0;
}

void TestSoundServer::nullSink()
{
    const QString socket = m_dir.filePath(QStringLiteral("native"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.path());
    m_server.setProcessEnvironment(env);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Without the default script the server loads just the two modules named here, and the idle
    // time of -1 keeps it up while no client is connected.
    m_server.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--disallow-exit"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--system=no"), QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                    QStringLiteral("module-null-sink sink_name=kraterfahrt rate=22050"), QStringLiteral("-L"),
                    QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    QVERIFY2(m_server.waitForStarted(), "pulseaudio is missing");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 10000);

    // The game and the recorder talk to this server only.
    const QString server = QStringLiteral("unix:") + socket;
    // Set for the test's own process, from which the game plays; the recorder takes its
    // environment from env.
    qputenv("PULSE_SERVER", server.toUtf8());
    env.insert(QStringLiteral("PULSE_SERVER"), server);
    m_rec.setProcessEnvironment(env);
    m_rec.start(QStringLiteral("parec"), {QStringLiteral("--device=kraterfahrt.monitor"), QStringLiteral("--raw"),
                                          QStringLiteral("--format=s16le"), QStringLiteral("--rate=22050"),
                                          QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    QVERIFY2(m_rec.waitForStarted(), "parec is missing");
    QTRY_VERIFY_WITH_TIMEOUT(m_rec.bytesAvailable() > 0, 10000);

    starten();
    const double stille = pegel(600);
    QVERIFY(stille >= 0);

    // At 500 m/s the 45000 m last about 90 seconds, far longer than the measurements taken during
    // this flight.
    fliegen(45000, 500, 5);
    QTRY_VERIFY_WITH_TIMEOUT(m_sound->ausgabe()->opened(), 5000);
    const double schub5 = pegel(800);
    Form1->Schubregulierung->setPosition(20);
    const double schub20 = pegel(800);
    Form1->treibstoffBox->setChecked(false);
    const double schubAus = pegel(800);
    // Lit again before muting, or the silence would prove nothing about the mute.
    Form1->treibstoffBox->setChecked(true);
    m_sound->setStumm(true);
    const double stumm = pegel(800);
    Form1->Timer1->setEnabled(false);
    m_sound->setStumm(false);

    // At 40 m/s a tenth of a second covers 4 m, more than the 2 m left, so the craft is down
    // almost at once.
    fliegen(2, 40, 0);
    QTRY_VERIFY(!Form1->Timer1->enabled());
    const double absturz = pegel(500);
    // Logged ahead of the checks, so that a failing run still shows all six levels.
    qInfo("Pegel: still %.4f, Schub 5 %.4f, Schub 20 %.4f, Schub aus %.4f, stumm %.4f, Absturz %.4f", stille, schub5,
          schub20, schubAus, stumm, absturz);
    QVERIFY(stille < 0.001);
    QVERIFY(schub5 > 0.02);
    QVERIFY(schub20 > schub5 * 1.5);
    QVERIFY(schubAus < 0.001);
    QVERIFY(stumm < 0.001);
    QVERIFY(absturz > 0.05);

    // Muted, the next run is silent with the thruster burning.
    m_sound->setStumm(true);
    m_sound.reset();
    m_windows.reset();
    starten();
    QVERIFY(m_sound->stumm());
    fliegen(45000, 500, 20);
    const double neuStumm = pegel(800);
    qInfo("Pegel nach Neustart, stumm: %.4f", neuStumm);
    QVERIFY(neuStumm < 0.001);
}

void TestSoundServer::noServer()
{
    // A server address where none listens: no autospawn, no waiting.
    qputenv("PULSE_SERVER", "unix:" + m_dir.filePath(QStringLiteral("nobody")).toUtf8());
    testsupport::MessageBoxCatcher boxes;
    starten();
    fliegen(45000, 500, 20);
    QElapsedTimer uhr;
    uhr.start();
    QTest::qWait(1000);
    // The flight kept its clock: about ten steps in a second.
    QVERIFY2(Form1->zeit > 0.75, qPrintable(QString::number(Form1->zeit)));
    QVERIFY(!m_sound->ausgabe()->opened());
    QVERIFY(boxes.texts.isEmpty());
    // Restarted to time only the teardown, which must not hang for want of a server.
    uhr.restart();
    m_sound.reset();
    QVERIFY(uhr.elapsed() < 2000);
}

QTEST_MAIN(TestSoundServer)
#include "tst_soundserver.moc"

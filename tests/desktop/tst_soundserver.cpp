// The game heard through a real sound server: a PulseAudio with a null sink,
// whose monitor tests/desktop/null_sink.sh records to a file while the game flies
// (on Windows through Wine's own PulseAudio driver, so the system's audio
// API is what plays). What is checked is what an ear notices: a sustained
// sound that stays steady, a descent tone whose beeps quicken along their
// curve, a key that is heard at once, no clipped peaks and no click at the
// end of a sound. And with no server at all the game still flies, silently,
// without a word.
#include "listening.h"
#include "testsupport.h"

#include "Settings.h"
#include "Sound.h"
#include "vcl/os/AudioOut.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>

using listening::Samples;
using sound::Sound;
using sound::Synth;
using testsupport::GameWindows;

namespace {

void fliegen(double hoehe, double velocity, int schub)
{
    Form1->hoehe = hoehe;
    Form1->velocity = velocity;
    Form1->treibstoff = 10000;
    Form1->treibstoffBox->setChecked(schub > 0);
    Form1->Schubregulierung->setPosition(std::max(schub, 1));
    Form1->Timer1->setEnabled(true);
}

constexpr std::size_t ms(double milliseconds)
{
    return std::size_t(milliseconds * Synth::rate / 1000);
}

// What the keys of a latency case do to the flight before and at the press.
using Handgriff = std::function<void()>;

}  // namespace

Q_DECLARE_METATYPE(Handgriff)

class TestSoundServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { settings::open()->clear(); }
    void init();
    void cleanup();
    void levels();
    void sustainedSoundsSteady_data();
    void sustainedSoundsSteady();
    void descentToneRate_data();
    void descentToneRate();
    void keyHeardAtOnce_data();
    void keyHeardAtOnce();
    void soundsEndInAFadeUnclipped_data();
    void soundsEndInAFadeUnclipped();
    void noServer();

private:
    void starten();
    // The recording from now on for that long.
    Samples hoeren(int millisekunden);
    // Records for a while and gives the level (RMS, 0..1) of its second half.
    double pegel(int millisekunden);

    QTemporaryDir m_dir;
    std::unique_ptr<listening::Recording> m_aufnahme;
    std::unique_ptr<GameWindows> m_windows;
    std::unique_ptr<Sound> m_sound;
};

void TestSoundServer::initTestCase()
{
    // A store of the test's own; on Windows the store is the registry, which
    // outlives the test, so a mute left by an earlier run is cleared too.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    settings::open()->clear();
}

void TestSoundServer::init()
{
    if (QByteArray(QTest::currentTestFunction()) == "noServer")
        return;
    const QString aufnahme = qEnvironmentVariable("KRATERFAHRT_SINK_RECORDING");
    QVERIFY2(!aufnahme.isEmpty(), "run it through tests/desktop/null_sink.sh, which records the null sink");
    m_aufnahme = std::make_unique<listening::Recording>(aufnahme, Synth::rate);
    QVERIFY2(m_aufnahme->open(), qPrintable(aufnahme));
    starten();
    // The output open and playing silence, as in a flight: a stream that
    // comes makes the server shift what it had recorded (PipeWire's by a
    // good part of a second), so the recording's timeline starts after it.
    m_sound->ausgabe()->wake();
    QTRY_VERIFY_WITH_TIMEOUT(m_sound->ausgabe()->opened(), 5000);
    QTest::qWait(300);
    m_aufnahme->restartTimeline();
    QTest::qWait(100);
}

void TestSoundServer::cleanup()
{
    m_sound.reset();
    m_windows.reset();
    m_aufnahme.reset();
    settings::open()->clear();
}

void TestSoundServer::starten()
{
    m_windows = std::make_unique<GameWindows>();
    m_sound = std::make_unique<Sound>();
    m_windows->spiel().tonAnschliessen(*m_sound);
    m_sound->ausgabeStarten();
}

Samples TestSoundServer::hoeren(int millisekunden)
{
    const qint64 ab = m_aufnahme->frameAt(m_aufnahme->now());
    QTest::qWait(millisekunden);
    return m_aufnahme->read(ab, m_aufnahme->frameAt(m_aufnahme->now()));
}

double TestSoundServer::pegel(int millisekunden)
{
    const Samples s = hoeren(millisekunden);
    double summe = 0;
    for (std::size_t i = s.size() / 2; i < s.size(); ++i)
        summe += double(s[i]) * s[i];
    return s.size() < 4 ? -1 : std::sqrt(summe / double(s.size() - s.size() / 2)) / 32768.0;
}

void TestSoundServer::levels()
{
    const double stille = pegel(600);
    QVERIFY(stille >= 0);

    fliegen(45000, 500, 5);
    const double schub5 = pegel(800);
    Form1->Schubregulierung->setPosition(20);
    const double schub20 = pegel(800);
    Form1->treibstoffBox->setChecked(false);
    const double schubAus = pegel(800);
    Form1->treibstoffBox->setChecked(true);
    m_sound->setStumm(true);
    const double stumm = pegel(800);
    Form1->Timer1->setEnabled(false);
    m_sound->setStumm(false);

    fliegen(2, 40, 0);
    QTRY_VERIFY(!Form1->Timer1->enabled());
    const double absturz = pegel(500);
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

void TestSoundServer::sustainedSoundsSteady_data()
{
    QTest::addColumn<int>("schub");
    QTest::addColumn<bool>("sinkton");
    // The engine's lowest tone, about 40 Hz, needs 25 ms to show its level;
    // a shorter window would measure the ramp of its own wave.
    QTest::addColumn<double>("fenster");
    QTest::newRow("Schub 1") << 1 << false << 25.0;
    QTest::newRow("Schub 5") << 5 << false << 25.0;
    QTest::newRow("Schub 10") << 10 << false << 25.0;
    QTest::newRow("Schub 20") << 20 << false << 25.0;
    QTest::newRow("Sinkton, 2 km") << 0 << true << 10.0;
}

void TestSoundServer::sustainedSoundsSteady()
{
    QFETCH(int, schub);
    QFETCH(bool, sinkton);
    QFETCH(double, fenster);
    m_sound->setSinkton(sinkton);
    fliegen(sinkton ? 2000 : 45000, sinkton ? 5 : 500, schub);
    QTest::qWait(300);
    const Samples s = hoeren(1500);
    Form1->Timer1->setEnabled(false);
    // Each stretch that sounds: the whole of the engine, or each beep but
    // its rise and fall.
    const std::vector<double> env = listening::envelope(s, ms(fenster), ms(5));
    const std::size_t rand = std::size_t(fenster / 5) + 1;
    std::vector<std::vector<double>> stuecke(1);
    for (double db : env) {
        if (db > -45 || !sinkton)
            stuecke.back().push_back(db);
        else if (!stuecke.back().empty())
            stuecke.emplace_back();
    }
    double tiefste = 0;
    int stretches = 0;
    for (std::vector<double>& stueck : stuecke) {
        if (sinkton && stueck.size() < 2 * rand + 4)
            continue;
        if (sinkton)
            stueck = {stueck.begin() + std::ptrdiff_t(rand), stueck.end() - std::ptrdiff_t(rand)};
        tiefste = std::max(tiefste, listening::deepestDip(stueck));
        ++stretches;
    }
    qInfo("%d stretches, deepest dip %.1f dB below their median", stretches, tiefste);
    QVERIFY(stretches >= (sinkton ? 4 : 1));
    QVERIFY2(tiefste < 6, qPrintable(QStringLiteral("a dip of %1 dB").arg(tiefste)));
}

void TestSoundServer::descentToneRate_data()
{
    listening::descentToneRows();
}

void TestSoundServer::descentToneRate()
{
    QFETCH(double, hoehe);
    QFETCH(double, soll);
    m_sound->setSinkton(true);
    fliegen(hoehe, 5, 0);
    const Samples s = hoeren(int(1000 * (3.3 * soll + 0.2)));
    Form1->Timer1->setEnabled(false);
    std::size_t beeps = 0;
    const double ist = listening::beepInterval(s, Synth::rate, &beeps);
    QVERIFY2(beeps >= 3, qPrintable(QStringLiteral("%1 beeps").arg(beeps)));
    qInfo("a beep every %.3f s at %.0f m, the curve says %.3f s", ist, Form1->hoehe, soll);
    QVERIFY2(std::abs(ist - soll) < 0.05 * soll + 0.004,
             qPrintable(QStringLiteral("a beep every %1 s, not %2 s").arg(ist).arg(soll)));
}

void TestSoundServer::keyHeardAtOnce_data()
{
    QTest::addColumn<Handgriff>("vorher");
    QTest::addColumn<Handgriff>("taste");
    auto taste = [](char k) { return Handgriff([k] { QTest::keyClick(Form1, k); }); };
    const Handgriff nichts = [] {};
    QTest::newRow("Triebwerk an") << Handgriff([] { fliegen(45000, 500, 0); }) << taste('D');
    QTest::newRow("Triebwerk aus") << Handgriff([] { fliegen(45000, 500, 10); }) << taste('D');
    QTest::newRow("Schub 1 auf 20") << Handgriff([] { fliegen(45000, 500, 1); })
                                    << Handgriff([] { QTest::keyClick(Form1->Schubregulierung, Qt::Key_End); });
    QTest::newRow("stumm") << Handgriff([] { fliegen(45000, 500, 10); }) << taste('M');
    QTest::newRow("Sinkton an") << Handgriff([] { fliegen(45000, 5, 0); }) << taste('V');
}

void TestSoundServer::keyHeardAtOnce()
{
    QFETCH(Handgriff, vorher);
    QFETCH(Handgriff, taste);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->Schubregulierung->setFocus();
    vorher();
    QTest::qWait(250);
    m_aufnahme->restartTimeline();
    QTest::qWait(250);
    const double gedrueckt = m_aufnahme->now();
    taste();
    QTest::qWait(500);
    Form1->Timer1->setEnabled(false);
    const qint64 ab = m_aufnahme->frameAt(gedrueckt);
    const Samples davor = m_aufnahme->read(ab - qint64(ms(200)), ab);
    const Samples danach = m_aufnahme->read(ab, ab + qint64(ms(450)));
    QCOMPARE(danach.size(), ms(450));

    double von = 0, nach = 0;
    const auto gehoert = listening::changeHeard(davor, danach, Synth::rate, &von, &nach);
    QVERIFY2(gehoert, qPrintable(QStringLiteral("no change heard: %1 dB before the press, %2 dB 100 to 200 ms after")
                                     .arg(von)
                                     .arg(nach)));
    const double latenz = m_aufnahme->taken(ab + qint64(*gehoert)) - gedrueckt;
    qInfo("%.1f dB to %.1f dB, heard %.0f ms after the press", von, nach, latenz);
    // Far above what a player would accept (bench/bench_latency measures
    // that); a stream rendered a third of a second ahead goes past it.
    QVERIFY2(latenz < 150, qPrintable(QStringLiteral("heard %1 ms after the press").arg(latenz)));
}

void TestSoundServer::soundsEndInAFadeUnclipped_data()
{
    QTest::addColumn<Handgriff>("ausloesen");
    QTest::addColumn<int>("dauer");
    QTest::newRow("Fallschirm") << Handgriff([] {
        testsupport::choose(QStringLiteral("Mars"));
        fliegen(40000, 50, 0);
        Form1->FallschirmKnopf->click();
    }) << 1200;
    // The loudest moment of the game: a crash under a full engine.
    QTest::newRow("Absturz und Feuerball") << Handgriff([] {
        Form1->Timer3->setInterval(1800);
        fliegen(5, 100, 20);
    }) << 4800;
    QTest::newRow("Spielende mit Triebwerk") << Handgriff([] { fliegen(45000, 500, 10); }) << 400;
}

void TestSoundServer::soundsEndInAFadeUnclipped()
{
    QFETCH(Handgriff, ausloesen);
    QFETCH(int, dauer);
    const qint64 ab = m_aufnahme->frameAt(m_aufnahme->now());
    ausloesen();
    QTest::qWait(dauer);
    // The game ends here, whatever still plays.
    m_sound.reset();
    Form1->Timer1->setEnabled(false);
    QTest::qWait(300);
    const Samples s = m_aufnahme->read(ab, m_aufnahme->frameAt(m_aufnahme->now()));

    const auto enden = listening::ends(s, ms(60));
    QVERIFY(!enden.empty());
    // Its last 2 ms far below where it was a moment before (or near
    // nothing): a sound cut off ends as loud as it went on.
    for (std::size_t e : enden) {
        QVERIFY(e > ms(50));
        const double zuletzt = listening::dbfs(s.data() + e - ms(2), ms(2));
        const double vorher = listening::dbfs(s.data() + e - ms(50), ms(20));
        qInfo("a sound ends at %.3f s: %.1f dBFS, its last 2 ms %.1f dBFS", double(e) / Synth::rate, vorher, zuletzt);
        QVERIFY2(zuletzt < vorher - 20 || zuletzt < -60, qPrintable(QStringLiteral("cut off at %1 dBFS").arg(zuletzt)));
    }
    const int spitze = listening::peak(s);
    qInfo("peak %d of 32767", spitze);
    QVERIFY2(spitze < 31000, qPrintable(QStringLiteral("a peak of %1").arg(spitze)));
}

void TestSoundServer::noServer()
{
    // The test runs with a server address where none listens (PULSE_SERVER,
    // set where it is registered: Wine's driver reads it from the environment
    // Wine starts with): no autospawn, no waiting.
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
    uhr.restart();
    m_sound.reset();
    QVERIFY(uhr.elapsed() < 2000);
}

QTEST_MAIN(TestSoundServer)
#include "tst_soundserver.moc"

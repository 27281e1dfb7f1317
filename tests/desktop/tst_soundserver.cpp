// The game heard through a real sound server: a PulseAudio with a null sink,
// whose monitor tests/null_sink.sh records to a file while the game flies
// (on Windows through Wine's own PulseAudio driver, so the system's audio
// API is what plays). Levels are compared with generous margins, never
// sample by sample. And with no server at all the game still flies,
// silently, without a word.
#include "testsupport.h"

#include "Settings.h"
#include "Sound.h"
#include "vcl/os/AudioOut.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using sound::Sound;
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

}  // namespace

class TestSoundServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { settings::open()->clear(); }
    void cleanup();
    void nullSink();
    void noServer();

private:
    void starten();
    // Records for a while and gives the level (RMS, 0..1) of its second half.
    double pegel(int millisekunden);

    QTemporaryDir m_dir;
    QFile m_aufnahme;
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

void TestSoundServer::cleanup()
{
    m_sound.reset();
    m_windows.reset();
    m_aufnahme.close();
}

void TestSoundServer::starten()
{
    m_windows = std::make_unique<GameWindows>();
    m_sound = std::make_unique<Sound>();
    m_windows->spiel().tonAnschliessen(*m_sound);
    m_sound->ausgabeStarten();
}

double TestSoundServer::pegel(int millisekunden)
{
    m_aufnahme.seek(m_aufnahme.size());
    QTest::qWait(millisekunden);
    const QByteArray data = m_aufnahme.readAll();
    const auto* samples = reinterpret_cast<const std::int16_t*>(data.constData());
    const qsizetype n = data.size() / 2;
    double summe = 0;
    for (qsizetype i = n / 2; i < n; ++i)
        summe += double(samples[i]) * samples[i];
    return n < 4 ? -1 : std::sqrt(summe / double(n - n / 2)) / 32768.0;
}

void TestSoundServer::nullSink()
{
    const QString aufnahme = qEnvironmentVariable("KRATERFAHRT_SINK_RECORDING");
    QVERIFY2(!aufnahme.isEmpty(), "run it through tests/null_sink.sh, which records the null sink");
    m_aufnahme.setFileName(aufnahme);
    QVERIFY2(m_aufnahme.open(QIODevice::ReadOnly), qPrintable(aufnahme));

    starten();
    const double stille = pegel(600);
    QVERIFY(stille >= 0);

    fliegen(45000, 500, 5);
    QTRY_VERIFY_WITH_TIMEOUT(m_sound->ausgabe()->opened(), 5000);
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

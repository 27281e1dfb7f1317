// The sound watches the flight: each sound plays at its moment and no other,
// the engine follows the throttle, mute silences everything and is
// remembered, and a damaged settings store still leaves the sound on.
#include "listening.h"
#include "testsupport.h"

#include "Settings.h"
#include "Sound.h"
#include "vcl/os/ScreenReader.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <optional>

using sound::Effekt;
using sound::Sound;
using sound::Synth;
using testsupport::GameWindows;

// Lets a test table hold this type as a column. It has to stand at global scope and before the
// first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(std::optional<Effekt>)

namespace {

// Takes the next stretch of sound from the synth. Calls follow on from one another, so a test
// skips a stretch by rendering it and dropping the result. No real time passes and no event loop
// runs here, so the flight makes no step meanwhile.
std::vector<std::int16_t> hoeren(Synth& synth, double sekunden)
{
    std::vector<std::int16_t> samples(std::size_t(sekunden * Synth::rate));
    synth.render(samples.data(), int(samples.size()));
    return samples;
}

// Root mean square, 0 for silence, 1 for a full-scale square wave.
double pegel(const std::vector<std::int16_t>& samples, std::size_t ab = 0)
{
    double summe = 0;
    for (std::size_t i = ab; i < samples.size(); ++i)
        summe += double(samples[i]) * samples[i];
    // `ab` must be smaller than the number of samples: the difference is unsigned, and it is the
    // divisor.
    return std::sqrt(summe / double(samples.size() - ab)) / 32768.0;
}

// Whether the samples from `ab` on are those of the effect alone.
bool istEffekt(const std::vector<std::int16_t>& samples, Effekt effekt, std::size_t ab)
{
    const std::vector<float>& soll = Synth::effekt(effekt);
    // Too short a recording cannot hold the effect, and with less than a tenth of a second of it
    // left after `ab` a match would say little.
    if (samples.size() < soll.size() || soll.size() < ab + Synth::rate / 10)
        return false;
    // Both sides use the same index, so the effect must have begun with the recording's first
    // sample. A difference of 2 in the 16-bit values is allowed for rounding.
    for (std::size_t i = ab; i < soll.size(); ++i)
        if (std::abs(samples[i] - std::lround(soll[i] * Synth::voll)) > 2)
            return false;
    return true;
}

// Waits for the flight's next step; the sound looks at it right after.
void schritt()
{
    const double zeit = Form1->zeit;
    // The wait runs the event loop, which is what lets Timer1 fire. The timer must therefore be
    // on, or this fails after a second.
    QTRY_VERIFY_WITH_TIMEOUT(Form1->zeit != zeit, 1000);
}

// Sets up a flight in the controls the player would use. A `schub` of 0 means the engine's box is
// unticked; the slider then stands at 1, not 0. The first step comes when the event loop next
// runs, usually in schritt().
void fliegen(double hoehe, double velocity, double treibstoff, int schub)
{
    Form1->hoehe = hoehe;
    Form1->velocity = velocity;
    Form1->treibstoff = treibstoff;
    Form1->treibstoffBox->setChecked(schub > 0);
    Form1->Schubregulierung->setPosition(std::max(schub, 1));
    Form1->Timer1->setEnabled(true);
}

// Frequency of a steady tone from its rising zero crossings.
double frequenz(const std::vector<std::int16_t>& samples)
{
    // Counts each change from below zero to zero or above, then divides by the length in seconds:
    // 88 crossings in 0.2 s make 440 Hz. Silence within the samples adds time but no crossings and
    // so lowers the result.
    int kreuzungen = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        kreuzungen += samples[i - 1] < 0 && samples[i] >= 0;
    return kreuzungen * double(Synth::rate) / double(samples.size());
}

}  // namespace

// Most tests follow one path: fliegen() sets the scene, schritt() lets the flight make a step that
// the sound sees, and hoeren() renders what the synth makes of it for pegel(), frequenz() or
// istEffekt() to measure. Timer1 is usually stopped after the step, so that a later wait brings no
// further one.
class TestSound : public QObject {
    Q_OBJECT
private slots:
    // Points the settings at a temporary directory before any are opened, so the tests neither
    // read nor change the user's own.
    void initTestCase() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_store.path()); }
    void init()
    {
        // This deletes the directory itself as well, so it is made again before the store is
        // opened.
        QDir(m_store.path()).removeRecursively();
        QDir().mkpath(m_store.path());
        // Where the store is the registry, no directory holds it.
        settings::open()->clear();
        // The screen reader's state is shared by the whole program, so a test that switched it on
        // would otherwise affect the next.
        vcl::ScreenReader::instance()->setRunning(false);
        m_windows = std::make_unique<GameWindows>();
        // Built only now because a Sound takes its mute setting from the store when it is
        // constructed; the store has to be empty by then.
        m_sound = std::make_unique<Sound>();
        m_windows->spiel().tonAnschliessen(*m_sound);
    }
    void cleanup()
    {
        // The sound goes first, while the game it was connected to still exists.
        m_sound.reset();
        m_windows.reset();
    }

    void engineLouderWithThrottle();
    void engineSilent_data();
    void engineSilent();
    void effects_data();
    void effects();
    void fireballAfterACrashOnly_data();
    void fireballAfterACrashOnly();
    void muteSilencesAndIsRemembered();
    void keysAndMenuBoxAgree();
    void menuBoxMutesHoweverWorked_data();
    void menuBoxMutesHoweverWorked();
    void damagedStoreLeavesSoundOn_data();
    void damagedStoreLeavesSoundOn();
    void descentToneFollowsSpeed();
    void descentToneInterval_data();
    void descentToneInterval();
    void helpGivesTheDescentTone_data();
    void helpGivesTheDescentTone();
    void descentToneFollowsScreenReader();

private:
    QTemporaryDir m_store;
    std::unique_ptr<GameWindows> m_windows;
    std::unique_ptr<Sound> m_sound;
};

void TestSound::engineLouderWithThrottle()
{
    double vorher = 0;
    for (int schub : {1, 5, 10, 20}) {
        fliegen(40000, 500, 10000, schub);
        schritt();
        Form1->Timer1->setEnabled(false);
        // The level glides to its target in the first 50 ms.
        const double jetzt = pegel(hoeren(m_sound->synth(), Synth::halten - 0.02), 1500);
        // Each setting must be at least 15 % louder than the one before. The first is compared
        // with 0, so there any sound at all will do.
        QVERIFY2(jetzt > vorher * 1.15,
                 qPrintable(QStringLiteral("Schub %1: %2 nach %3").arg(schub).arg(jetzt).arg(vorher)));
        vorher = jetzt;
        // Lets the engine die away, so the next setting starts from silence and not from this
        // level.
        hoeren(m_sound->synth(), 0.5);
    }
    QVERIFY(vorher > 0.05);
}

void TestSound::engineSilent_data()
{
    QTest::addColumn<double>("treibstoff");
    QTest::addColumn<int>("schub");
    QTest::addColumn<bool>("anhalten");
    // In the first two rows the step itself finds nothing to burn with. In the third the engine
    // has been running, and it has to stop because no further step comes.
    QTest::newRow("Schub aus") << 10000.0 << 0 << false;
    QTest::newRow("Tank leer") << 0.0 << 10 << false;
    QTest::newRow("Uhr angehalten") << 10000.0 << 10 << true;
}

void TestSound::engineSilent()
{
    QFETCH(double, treibstoff);
    QFETCH(int, schub);
    QFETCH(bool, anhalten);
    fliegen(40000, 500, treibstoff, schub);
    schritt();
    if (anhalten) {
        Form1->abbrechenKnopf->click();
        // With no step to keep it going, the engine dies away by itself.
        hoeren(m_sound->synth(), Synth::halten + 0.3);
    } else {
        Form1->Timer1->setEnabled(false);
    }
    // The level is exactly 0 only if every sample is 0, so a faint rest of the engine would fail.
    QCOMPARE(pegel(hoeren(m_sound->synth(), 0.2)), 0.0);
}

void TestSound::effects_data()
{
    QTest::addColumn<QString>("koerper");
    // The speed in the step before the one under test. Effects belong to a change between two
    // steps, so the rows need both speeds.
    QTest::addColumn<double>("vorher");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<double>("treibstoff");
    QTest::addColumn<int>("schub");
    QTest::addColumn<bool>("fallschirm");
    QTest::addColumn<std::optional<Effekt>>("effekt");
    const std::optional<Effekt> keiner;
    // One step of 0.1 s is enough to land from 1 m: 20 m/s covers 2 m, and the 10 m/s of the next
    // row just the 1 m.
    QTest::newRow("Absturz") << "Mars" << 50.0 << 1.0 << 20.0 << 10000.0 << 0 << false
                             << std::optional(Effekt::Absturz);
    QTest::newRow("sicher gelandet") << "Mars" << 50.0 << 1.0 << 10.0 << 10000.0 << 0 << false
                                     << std::optional(Effekt::Aufsetzen);
    QTest::newRow("Fallschirm") << "Mars" << 500.0 << 40000.0 << 50.0 << 10000.0 << 0 << true
                                << std::optional(Effekt::Fallschirm);
    // The speed drops from 500 to 99 between the steps, past the 100 m/s below which the parachute
    // opens. The row after it has the same numbers on a body where the parachute is of no use.
    QTest::newRow("Fallschirm nutzbar") << "Mars" << 500.0 << 40000.0 << 99.0 << 10000.0 << 0 << false
                                        << std::optional(Effekt::Glocke);
    QTest::newRow("nutzbar, aber kein Fallschirm")
        << "Mond" << 500.0 << 40000.0 << 99.0 << 10000.0 << 0 << false << keiner;
    // The step burns enough to take 1010 below 1000, a tenth of the full 10000. In the next row
    // 990 is below it before the step, so nothing is crossed and no warning is due.
    QTest::newRow("Treibstoff unter 10 %")
        << "Mars" << 500.0 << 40000.0 << 500.0 << 1010.0 << 2 << false << std::optional(Effekt::Treibstoffwarnung);
    QTest::newRow("Treibstoff schon unter 10 %")
        << "Mars" << 500.0 << 40000.0 << 500.0 << 990.0 << 2 << false << keiner;
    QTest::newRow("ruhiger Flug") << "Mars" << 500.0 << 40000.0 << 500.0 << 10000.0 << 0 << false << keiner;
}

void TestSound::effects()
{
    QFETCH(QString, koerper);
    QFETCH(double, vorher);
    QFETCH(double, hoehe);
    QFETCH(double, velocity);
    QFETCH(double, treibstoff);
    QFETCH(int, schub);
    QFETCH(bool, fallschirm);
    QFETCH(std::optional<Effekt>, effekt);

    testsupport::choose(koerper);
    // A step before sets the scene: the label's colour and the fuel as
    // the flight left them.
    fliegen(40000, vorher, treibstoff, 0);
    schritt();
    Form1->Timer1->setEnabled(false);
    // Drops whatever the preparing step itself set off, so that only the next event is in the
    // recording.
    hoeren(m_sound->synth(), 1.0);

    // All values are written again, because the preparing step has changed some of them.
    fliegen(hoehe, velocity, treibstoff, schub);
    // The parachute has to sound from the click itself: the timer is stopped before another step
    // can come.
    if (fallschirm)
        Form1->FallschirmKnopf->click();
    else
        schritt();
    Form1->Timer1->setEnabled(false);

    // Past the engine's last step, what is left is the effect alone.
    const auto samples = hoeren(m_sound->synth(), 3.0);
    const std::size_t ab = std::size_t((Synth::halten + 0.25) * Synth::rate);
    // Compares the recording with every effect there is, not just the expected one. An empty
    // optional equals no effect, so a row that expects none requires all the comparisons to fail.
    for (int e = 0; e < sound::effektAnzahl; ++e)
        QCOMPARE(istEffekt(samples, Effekt(e), ab), effekt == Effekt(e));
    // Matching no effect is not yet silence, so a row without one is also measured.
    if (!effekt)
        QCOMPARE(pegel(samples, ab), 0.0);
}

void TestSound::fireballAfterACrashOnly_data()
{
    QTest::addColumn<double>("velocity");
    QTest::addColumn<bool>("feuerball");
    QTest::newRow("Absturz") << 30.0 << true;
    QTest::newRow("sicher gelandet") << 5.0 << false;
}

void TestSound::fireballAfterACrashOnly()
{
    QFETCH(double, velocity);
    QFETCH(bool, feuerball);
    // Shortens the wait for the after-landing pass from five seconds to a twentieth of a second.
    Form1->Timer3->setInterval(50);
    fliegen(0.1, velocity, 10000, 0);
    schritt();
    QVERIFY(!Form1->Timer1->enabled());
    // Takes the sound of the touchdown out of the way. The pass can come only when the event loop
    // runs again below, so the fireball starts at the first sample of the next recording.
    hoeren(m_sound->synth(), 2.0);
    QTRY_VERIFY(Form1->durchlauf);
    const auto samples = hoeren(m_sound->synth(), 3.0);
    QCOMPARE(istEffekt(samples, Effekt::Feuerball, 0), feuerball);
    QCOMPARE(pegel(samples) > 0.01, feuerball);
}

void TestSound::muteSilencesAndIsRemembered()
{
    fliegen(40000, 500, 10000, 20);
    schritt();
    QVERIFY(pegel(hoeren(m_sound->synth(), 0.1), 1000) > 0.05);
    m_sound->setStumm(true);
    // A further step after muting would keep the engine going; it must not bring the sound back.
    schritt();
    // Faded out within a tenth of a second.
    hoeren(m_sound->synth(), 0.1);
    QCOMPARE(pegel(hoeren(m_sound->synth(), 0.1)), 0.0);
    Form1->Timer1->setEnabled(false);

    // The next run starts muted, and unmuting is remembered too.
    m_sound = std::make_unique<Sound>();
    // The new Sound is constructed before the assignment destroys the old one, so the choice must
    // already be in the store when setStumm() returns, not saved on destruction.
    QVERIFY(m_sound->stumm());
    m_sound->setStumm(false);
    m_sound = std::make_unique<Sound>();
    QVERIFY(!m_sound->stumm());
}

void TestSound::keysAndMenuBoxAgree()
{
    Form1->show();
    // Keys go to the active window, so the test waits until Form1 is that.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QVERIFY(Form3->TonBox->isChecked());
    QTest::keyClick(Form1, 'M');
    QVERIFY(m_sound->stumm());
    QVERIFY(!Form3->TonBox->isChecked());
    QTest::keyClick(Form1, 'M');
    QVERIFY(!m_sound->stumm());

    Form3->TonBox->click();
    QVERIFY(m_sound->stumm());
    // The stored value has the sense of the box, not of stumm(): false means muted.
    QCOMPARE(settings::open()->value(sound::tonAnKey).toBool(), false);
    Form3->TonBox->click();
    QVERIFY(!m_sound->stumm());

    QVERIFY(!m_sound->sinkton());
    QTest::keyClick(Form1, 'V');
    QVERIFY(m_sound->sinkton());
    QTest::keyClick(Form1, 'V');
    QVERIFY(!m_sound->sinkton());
}

void TestSound::menuBoxMutesHoweverWorked_data()
{
    QTest::addColumn<QString>("weg");
    QTest::newRow("Mausklick") << QStringLiteral("Maus");
    QTest::newRow("Leertaste") << QStringLiteral("Leertaste");
    QTest::newRow("Bedienungshilfe") << QStringLiteral("Bedienungshilfe");
}

// However the pilot works the box, the sound follows it: a screen reader's
// toggle action ticks it without a click.
void TestSound::menuBoxMutesHoweverWorked()
{
    QFETCH(QString, weg);
    Form3->show();
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    Form3->TonBox->setFocus();
    // Full throttle, so there is a clear sound to silence and to bring back.
    fliegen(40000, 500, 10000, 20);
    // Two rounds: the first unticks the box, the second ticks it again, each by the same means.
    for (bool stumm : {true, false}) {
        if (weg == u"Maus") {
            // Without a position the click would go to the middle of the widget; this one goes
            // near its left edge, at half height.
            QTest::mouseClick(Form3->TonBox, Qt::LeftButton, {}, QPoint(8, Form3->TonBox->height() / 2));
        } else if (weg == u"Leertaste") {
            QTest::keyClick(Form3->TonBox, Qt::Key_Space);
        } else {
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Form3->TonBox);
            QVERIFY(box && box->actionInterface());
            box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        QCOMPARE(Form3->TonBox->isChecked(), !stumm);
        QCOMPARE(m_sound->stumm(), stumm);
        // The engine sounds only as long as steps keep it going, so a fresh one is needed before
        // listening, above all after unmuting.
        schritt();
        // Faded out, or back, within a tenth of a second.
        hoeren(m_sound->synth(), 0.1);
        QCOMPARE(pegel(hoeren(m_sound->synth(), 0.1)) > 0.05, !stumm);
    }
    Form1->Timer1->setEnabled(false);
}

void TestSound::damagedStoreLeavesSoundOn_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("verzeichnis");
    QTest::addColumn<bool>("stumm");
    QTest::newRow("keine Datei") << QByteArray() << false << false;
    // The length is given because the text begins with a zero byte, at which a plain string would
    // end and leave nothing.
    QTest::newRow("Unsinn") << QByteArray("\x00\xff[Ton\nan=\x01\x02\n[[[", 16) << false << false;
    QTest::newRow("Verzeichnis statt Datei") << QByteArray() << true << false;
    // An undamaged store as the counter-check: it shows that the file written here is really read,
    // and that the other rows do not pass by ignoring it.
    QTest::newRow("stumm gespeichert") << QByteArray("[Ton]\nan=false\n") << false << true;
}

void TestSound::damagedStoreLeavesSoundOn()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, verzeichnis);
    QFETCH(bool, stumm);
#ifdef Q_OS_WIN
    if (verzeichnis || !inhalt.isNull())
        QSKIP("The store is the registry here, not a file that can be damaged");
#endif
    // The next Sound has to be built after the store has been changed, since it reads the setting
    // on construction.
    m_sound.reset();
    const QString datei = settings::open()->fileName();
    QDir().mkpath(QFileInfo(datei).path());
    if (verzeichnis) {
        // A directory under the file's own name: the store can then be neither read nor written
        // there.
        QVERIFY(QDir().mkpath(datei));
    } else if (!inhalt.isNull()) {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file is closed, and its content written out, when `f` goes out of scope, before the
        // new Sound opens the store.
        f.write(inhalt);
    }
    m_sound = std::make_unique<Sound>();
    QCOMPARE(m_sound->stumm(), stumm);
    // A store that cannot take the choice costs nothing but the memory of it.
    m_sound->setStumm(!stumm);
    QCOMPARE(m_sound->stumm(), !stumm);
}

void TestSound::descentToneFollowsSpeed()
{
    m_sound->setSinkton(true);
    double tonVorher = 0;
    for (double velocity : {5.0, 50.0, 500.0}) {
        // No thrust, so the engine adds nothing to the tone whose crossings are counted.
        fliegen(40000, velocity, 10000, 0);
        schritt();
        Form1->Timer1->setEnabled(false);
        // Within the first beep, which lasts at least 40 ms.
        const double ton = frequenz(hoeren(m_sound->synth(), 0.2));
        // Compared with the speed after the step, since gravity has changed the one set above.
        QVERIFY2(std::abs(ton - sound::tonHoehe(Form1->velocity)) < 0.1 * ton,
                 qPrintable(QStringLiteral("%1 Hz bei %2 m/s").arg(ton).arg(Form1->velocity)));
        QVERIFY(ton > tonVorher * 1.5);
        tonVorher = ton;
        hoeren(m_sound->synth(), 0.5);
    }
}

void TestSound::descentToneInterval_data()
{
    // Adds the columns `hoehe` and `soll` as well as the shared rows, so it has to come before the
    // row below.
    listening::descentToneRows();
    QTest::newRow("200 m") << 200.0 << 0.177;
}

// The beeps as a pilot hears them, step after step of a flight held at
// one height.
void TestSound::descentToneInterval()
{
    QFETCH(double, hoehe);
    QFETCH(double, soll);
    m_sound->setSinkton(true);
    // The step is made up by hand and passed straight to the sound, so height and speed stay
    // fixed, as they could not in a real flight.
    lander::Flugschritt flug;
    flug.fliegt = true;
    flug.nachher.hoehe = hoehe;
    flug.nachher.velocity = 5;
    std::vector<std::int16_t> samples;
    // Enough steps of 0.1 s for 3.3 intervals, and one more: at 200 m, 3.3 * 0.177 / 0.1 is 5.84,
    // rounded up to 6, which makes 7 steps or 0.7 s. That leaves room for the three beeps required
    // below.
    for (int i = 0; i < int(std::ceil(3.3 * soll / 0.1)) + 1; ++i) {
        m_sound->nachSchritt(flug);
        const auto schritt = hoeren(m_sound->synth(), 0.1);
        samples.insert(samples.end(), schritt.begin(), schritt.end());
    }
    std::size_t beeps = 0;
    const double ist = listening::beepInterval(samples, Synth::rate, &beeps);
    QVERIFY2(beeps >= 3, qPrintable(QStringLiteral("%1 beeps").arg(beeps)));
    // Allows 2 % and 4 ms more: about 7.5 ms at an interval of 0.177 s.
    QVERIFY2(std::abs(ist - soll) < 0.02 * soll + 0.004,
             qPrintable(QStringLiteral("a beep every %1 s at %2 m, not %3 s").arg(ist).arg(hoehe).arg(soll)));
}

void TestSound::helpGivesTheDescentTone_data()
{
    QTest::addColumn<QString>("einheit");
    QTest::newRow("Abstand der Pieptöne") << QStringLiteral("km");
    QTest::newRow("Tonhöhe") << QStringLiteral("m/s");
}

// The help's tables are what the tone does, row by row.
void TestSound::helpGivesTheDescentTone()
{
    QFETCH(QString, einheit);
    QFile hilfe(QStringLiteral(KRATERFAHRT_SOURCE_DIR "/data/Programmhilfe.md"));
    QVERIFY(hilfe.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(hilfe.readAll());
    auto zahl = [](QString s) { return s.replace(u',', u'.').toDouble(); };
    int zeilen = 0;
    if (einheit == u"km") {
        static const QRegularExpression zeile(QStringLiteral("^\\| (\\d+) km \\| ([\\d,]+) s \\| ([\\d,]+) \\|$"),
                                              QRegularExpression::MultilineOption);
        for (const auto& m : zeile.globalMatch(text)) {
            const double periode = sound::tonPeriode(zahl(m.captured(1)) * 1000);
            // The margins are half of the last printed digit and a little more: 0.005 s for two
            // decimals here, 0.05 for one decimal in the next column, and 0.5 Hz for the whole
            // numbers of the other table.
            QVERIFY2(std::abs(zahl(m.captured(2)) - periode) <= 0.0051, qPrintable(m.captured(0)));
            QVERIFY2(std::abs(zahl(m.captured(3)) - 1 / periode) <= 0.051, qPrintable(m.captured(0)));
            ++zeilen;
        }
    } else {
        static const QRegularExpression zeile(QStringLiteral("^\\| (steigend|(\\d+) m/s) \\| (\\d+) Hz \\|$"),
                                              QRegularExpression::MultilineOption);
        for (const auto& m : zeile.globalMatch(text)) {
            // The row "steigend" has no number to capture; any speed below zero means climbing,
            // and -1 stands for it.
            const double velocity = m.captured(2).isEmpty() ? -1 : zahl(m.captured(2));
            QVERIFY2(std::abs(zahl(m.captured(3)) - sound::tonHoehe(velocity)) <= 0.51, qPrintable(m.captured(0)));
            ++zeilen;
        }
    }
    // Without this, a table whose layout no longer fits the pattern would match no row and pass
    // unchecked.
    QVERIFY2(zeilen >= 5, qPrintable(QStringLiteral("%1 rows").arg(zeilen)));
}

void TestSound::descentToneFollowsScreenReader()
{
    // Waits past the delay after which a new Sound takes up the screen reader's state, to see that
    // the tone stays off without one.
    QTest::qWait(Sound::sinktonFrage + 100);
    QVERIFY(!m_sound->sinkton());
    vcl::ScreenReader::instance()->setRunning(true);
    // A change while the Sound exists takes effect at once, whereas a newly built one may need its
    // delay first, hence the retrying check further down.
    QVERIFY(m_sound->sinkton());
    // A new run starts with it on while a screen reader runs.
    m_sound = std::make_unique<Sound>();
    QTRY_VERIFY(m_sound->sinkton());
    vcl::ScreenReader::instance()->setRunning(false);
    QVERIFY(!m_sound->sinkton());

    // No thrust: the tone alone is heard.
    m_windows->spiel().tonAnschliessen(*m_sound);
    // init() connected the first Sound only; the one built in this test had to be connected before
    // a step could reach it.
    vcl::ScreenReader::instance()->setRunning(true);
    fliegen(40000, 50, 10000, 0);
    schritt();
    Form1->Timer1->setEnabled(false);
    // Listens for 40 ms, the least a beep lasts, and skips the first 200 samples, in which the
    // tone is still rising.
    QVERIFY(pegel(hoeren(m_sound->synth(), 0.04), 200) > 0.05);
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"

// The lander flies the same without a window as in the flight window: the
// same inputs give the same state after every step, bit for bit, and the
// same account of what each step did.
#include "Lander.h"
#include "testsupport.h"

#include <QtTest>

#include <bit>
#include <cstdint>
#include <functional>

using testsupport::GameWindows;

namespace {

// What a player does before a step, decided from what the instruments show.
struct Zug {
    // The pilots fill these fields by position: Zug{true, 20} burns at throttle 20 with no
    // parachute and no command. Changing the order of the fields would change every flight.
    bool duese = false;
    int schub = lander::schubMin;
    bool schirm = false;  // presses the parachute button
    QString befehl;       // types a console command
};
using Pilot = std::function<Zug(int schritt, const lander::Zustand&)>;

struct Flug {
    const char* name;
    const char* koerper;
    // Called before a step with its number, counted from 0, and the state the last step left.
    Pilot pilot;
};

const std::vector<Flug>& fluege()
{
    // Built once and kept, so the indices handed out as test data and the references taken from
    // the list stay valid.
    static const std::vector<Flug> alle = {
        {"free fall on the Moon, a crash", "Mond", [](int, const lander::Zustand&) { return Zug{}; }},
        {"the Moon, braked to a hover", "Mond",
         [](int, const lander::Zustand& z) {
             // The speed allowed shrinks with the altitude: at 400 m the engine burns above 2 +
             // 400 / 40 = 12 m/s, near the ground above little more than 2.
             return Zug{z.velocity > 2 + z.hoehe / 40, z.velocity > 200 ? 20 : 3};
         }},
        {"Mars under the parachute", "Mars",
         [](int, const lander::Zustand& z) {
             // Presses the button in every step below 99 m/s, so repeated presses with the
             // parachute already out are compared as well.
             return Zug{z.velocity > 90 && z.hoehe < 30000, 20, z.velocity < 99};
         }},
        {"Kepler-452b, burning the tank dry", "Kepler-452b",
         [](int, const lander::Zustand&) {
             return Zug{true, 20};
         }},
        {"Europa, climbing past the start", "Europa",
         [](int i, const lander::Zustand&) {
             // Burns for the first 2000 steps only; after that the lander has to fall back, or the
             // flight would not end.
             return Zug{i < 2000, 20};
         }},
        {"Venus, refuelled, then put on the ground", "Venus",
         [](int i, const lander::Zustand& z) {
             // Each command is typed in one step only, 300 or 400; in the others the text is
             // empty.
             Zug zug{z.velocity > 60, 20};
             zug.befehl = i == 300 ? QStringLiteral("fuel") : i == 400 ? QStringLiteral("height") : QString();
             return zug;
         }},
        {"the Moon, won by the console, climbing on", "Mond",
         [](int i, const lander::Zustand&) {
             Zug zug{i > 100 && i < 200, 10};
             zug.befehl = i == 100 ? QStringLiteral("win") : QString();
             return zug;
         }},
    };
    return alle;
}

// The window takes a command as text, the bare lander as a value. Empty or unknown text counts as
// no command.
lander::Befehl befehlAus(const QString& text)
{
    if (text == u"win")
        return lander::Befehl::Win;
    if (text == u"fuel")
        return lander::Befehl::Fuel;
    if (text == u"height")
        return lander::Befehl::Height;
    return lander::Befehl::Keiner;
}

// Comparing the bit patterns is stricter than ==, which takes 0.0 and -0.0 for equal, and it lets
// two identical NaNs match.
std::uint64_t bits(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

// Bounds the loop, so a flight that never lands fails instead of running for ever.
constexpr int hoechstens = 30000;

}  // namespace

class TestLander : public QObject {
    Q_OBJECT
private slots:
    void sameStepWithAndWithoutWindow_data();
    void sameStepWithAndWithoutWindow();
};

void TestLander::sameStepWithAndWithoutWindow_data()
{
    // Passing the index spares registering Flug, which holds a function, as a Qt meta type.
    QTest::addColumn<int>("flug");
    for (std::size_t i = 0; i < fluege().size(); ++i)
        QTest::newRow(fluege()[i].name) << int(i);
}

void TestLander::sameStepWithAndWithoutWindow()
{
    QFETCH(int, flug);
    const Flug& f = fluege()[std::size_t(flug)];
    GameWindows windows;
    testsupport::choose(QString::fromLatin1(f.koerper));
    Form3->Button2Click();
    // Switched on so that its stop at touchdown can be seen; the steps themselves come from the
    // direct calls in the loop.
    Form1->Timer1->setEnabled(true);
    lander::Schritt imFenster;
    // The signal arrives during Timer1Timer(), so imFenster holds the current step's account when
    // that call returns.
    connect(Form1, &TForm1::schrittBerechnet, this, [&](const lander::Flugschritt& s) { imFenster = s.schritt; });

    lander::Zustand kopflos;
    // Only the gravity is taken from the window; the other start values must come out the same by
    // themselves.
    kopflos.g = Form1->g;
    kopflos.startwerteLaden();

    int i = 0;
    for (; i < hoechstens; ++i) {
        // One decision, made from the window's state, steers both landers; as long as they agree,
        // either state would give the same one.
        const Zug zug = f.pilot(i, *Form1);
        Form1->treibstoffBox->setChecked(zug.duese);
        Form1->Schubregulierung->setPosition(zug.schub);
        if (zug.schirm)
            Form1->FallschirmKnopfClick();
        if (!zug.befehl.isEmpty())
            Form2->konsoleBefehl = zug.befehl;
        Form1->Timer1Timer();

        // Pulled before the step, just as the button is clicked before Timer1Timer(); the other
        // order would shift the parachute by one step.
        if (zug.schirm)
            kopflos.fallschirmZiehen();
        lander::Steuer steuer{zug.duese, zug.schub, befehlAus(zug.befehl)};
        const lander::Schritt ohneFenster = lander::schritt(kopflos, steuer);

        const lander::Zustand& z = *Form1;
        const QByteArray wo = QByteArrayLiteral("step ") + QByteArray::number(i);
        QVERIFY2(bits(z.zeit) == bits(kopflos.zeit), wo);
        QVERIFY2(bits(z.hoehe) == bits(kopflos.hoehe), wo);
        QVERIFY2(bits(z.velocity) == bits(kopflos.velocity), wo);
        QVERIFY2(bits(z.treibstoff) == bits(kopflos.treibstoff), wo);
        QVERIFY2(z.fallschirm == kopflos.fallschirm, wo);
        QVERIFY2(imFenster.gebrannt == ohneFenster.gebrannt, wo);
        QVERIFY2(imFenster.nutzbar == ohneFenster.nutzbar, wo);
        QVERIFY2(imFenster.aufgesetzt == ohneFenster.aufgesetzt, wo);
        QVERIFY2(imFenster.sicher == ohneFenster.sicher, wo);
        QVERIFY2(imFenster.befehl == ohneFenster.befehl, wo);
        // Read after the step: both sides must agree on whether the command has been used up or is
        // still waiting.
        QVERIFY2(Form2->konsoleBefehl.isEmpty() == (steuer.wartend == lander::Befehl::Keiner), wo);
        if (ohneFenster.aufgesetzt) {
            QVERIFY2(!Form1->Timer1->enabled(), wo);
            break;
        }
    }
    // Without a touchdown the loop ends with i equal to hoechstens; the break leaves it below.
    QVERIFY2(i < hoechstens, "the flight never came down");
}

QTEST_MAIN(TestLander)
#include "tst_lander.moc"

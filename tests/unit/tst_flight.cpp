// One physics step runs its eight parts in order on 64-bit doubles, and the
// refresh shows the state exactly, for every state a flight can reach.
#include "testsupport.h"

#include <QtTest>

#include <cmath>

using testsupport::GameWindows;

namespace {

// Everything a test sets about the craft before a step. It is filled by position, and the first
// four members are all double, so two swapped values in a brace list still compile. A positive
// velocity is a descent: a step takes a tenth of it off hoehe, so 50 m/s lowers the craft by 5 m.
struct Lander {
    double g, hoehe, velocity, treibstoff;
    bool fallschirm, schub;
    int p;
};

// Writes the state straight into the global form, past its buttons, and switches Timer1 on so that
// a test can see a touchdown switch it off. zeit and durchlauf are not set here; they keep the
// values of the new windows, which is why zeit can be compared with 0.1 after one step.
void setUp(const Lander& l)
{
    Form1->g = l.g;
    Form1->hoehe = l.hoehe;
    Form1->velocity = l.velocity;
    Form1->treibstoff = l.treibstoff;
    Form1->fallschirm = l.fallschirm;
    Form1->treibstoffBox->setChecked(l.schub);
    Form1->Schubregulierung->setPosition(l.p);
    Form1->Timer1->setEnabled(true);
}

}  // namespace

class TestFlight : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function and each data row, so a
    // row starts from new windows instead of the state the row before left behind.
    void init() { m_windows = std::make_unique<GameWindows>(); }
    void cleanup() { m_windows.reset(); }

    void startValues();
    void burnAndGravityCancel_data();
    void burnAndGravityCancel();
    void parachuteBrakesAltitudeFromTheNextStep();
    void parachuteNeedsFifteen_data();
    void parachuteNeedsFifteen();
    void availabilityLabel_data();
    void availabilityLabel();
    void wording_data();
    void wording();
    void touchdown_data();
    void touchdown();
    void lastBurn_data();
    void lastBurn();
    void climbingAboveTheStart();
    void liftOffFromTheGround();
    void commands_data();
    void commands();
    void winInTheTouchdownStep();
    void heightWithAFastCraftCrashes();
    void fuelCommandRestoresThrust();
    void unknownCommandStaysPending();

    void readouts_data();
    void readouts();
    void percentage_data();
    void percentage();
    void everyReachablePercentageIsExact();
    void gaugesClamp_data();
    void gaugesClamp();
    void outcomeMessageStaysOnTheGround();

private:
    std::unique_ptr<GameWindows> m_windows;
};

// Runs without setUp(), on windows nothing has touched. percentage() and
// outcomeMessageStaysOnTheGround() also go without setUp() and rely on these defaults for the
// fields they leave alone.
void TestFlight::startValues()
{
    QCOMPARE(Form1->g, 0.0);
    QCOMPARE(Form1->zeit, 0.0);
    QCOMPARE(Form1->hoehe, 50000.0);
    QCOMPARE(Form1->treibstoff, 10000.0);
    QCOMPARE(Form1->velocity, 1000.0);
    QCOMPARE(Form1->fallschirm, false);
    QCOMPARE(Form1->durchlauf, false);
    // The first refresh at creation replaces the layout's "0%".
    QCOMPARE(Form1->ProzentText->caption(), QStringLiteral("100 %"));
    QCOMPARE(Form1->ausgabeHoehe->caption(), QStringLiteral("Höhe: 50.000,00 m"));
}

void TestFlight::burnAndGravityCancel_data()
{
    QTest::addColumn<double>("g");
    QTest::addColumn<int>("p");
    QTest::addColumn<double>("dv");

    QTest::newRow("Mars, throttle 1") << 3.69 << 1 << -1.2;
    // dv holds the burn alone, 1.2 m/s per unit of throttle, so throttle 20 gives -24. g does not
    // appear in it, although the three rows use three different values: over a step with a burn,
    // gravity must cancel out.
    QTest::newRow("Kepler-452b, throttle 20") << 18.5 << 20 << -24.0;
    QTest::newRow("Moon, throttle 7") << 1.62 << 7 << -8.4;
}

void TestFlight::burnAndGravityCancel()
{
    QFETCH(double, g);
    QFETCH(int, p);
    QFETCH(double, dv);
    setUp({g, 40000, 500, 10000, false, true, p});
    berechnen();
    // The tolerance is needed because adding g / 10 to a double and taking it off again need not
    // give back the same bits.
    QVERIFY(std::fabs(Form1->velocity - (500 + dv)) < 1e-9);
    // A unit of throttle costs 10 l per step: throttle 20 leaves 9800 l of the 10000 l.
    QCOMPARE(Form1->treibstoff, 10000.0 - 10 * p);
    QCOMPARE(Form1->zeit, 0.1);
    // The motion uses the speed after burn and gravity.
    QVERIFY(std::fabs(Form1->hoehe - (40000 - (500 + dv) / 10)) < 1e-9);
}

void TestFlight::parachuteBrakesAltitudeFromTheNextStep()
{
    setUp({3.69, 1000, 50, 10000, true, false, 1});
    berechnen();
    // This step's altitude used 50.369 m/s; the braking comes after it.
    QCOMPARE(Form1->hoehe, 1000 - (50 + 3.69 / 10) / 10);
    // Traced: 50 + 0.369 = 50.369 after gravity, then the parachute takes off 2.5 and the step's
    // gravity, which leaves 47.5 m/s. The expected value repeats the operations in this order to
    // stay close to the step's own rounding.
    QCOMPARE(Form1->velocity, 50 + 3.69 / 10 - 2.5 - 3.69 / 10);
    const double hoehe = Form1->hoehe;
    const double velocity = Form1->velocity;
    berechnen();
    // The second step starts from the braked 47.5 m/s, adds gravity again and moves the craft by
    // 4.7869 m, so the braking reaches the altitude one step late.
    QCOMPARE(Form1->hoehe, hoehe - (velocity + 3.69 / 10) / 10);
}

void TestFlight::parachuteNeedsFifteen_data()
{
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<double>("after");
    QTest::newRow("14.9 m/s after gravity: no braking") << 1.0 << 14.8 << 14.8 + 0.1;
    // g = 10 adds exactly 1 m/s; the braking takes it back and 2.5 more.
    QTest::newRow("exactly 15 m/s after gravity brakes") << 10.0 << 14.0 << 11.5;
}

void TestFlight::parachuteNeedsFifteen()
{
    QFETCH(double, g);
    QFETCH(double, velocity);
    QFETCH(double, after);
    setUp({g, 1000, velocity, 10000, true, false, 1});
    berechnen();
    QCOMPARE(Form1->velocity, after);
}

void TestFlight::availabilityLabel_data()
{
    QTest::addColumn<double>("velocity");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<uint>("color");
    // g = 10 adds exactly 1 m/s in the step.
    QTest::newRow("exactly 100 after gravity") << 99.0 << "Fallschirm nutzbar" << uint(vcl::clGreen);
    // 99.5 + 1 = 100.5 lies above the limit, while the row before it reaches exactly 100 and still
    // counts as usable.
    QTest::newRow("just above 100") << 99.5 << "Fallschirm nicht nutzbar" << uint(vcl::clRed);
    QTest::newRow("climbing") << -50.0 << "Fallschirm nutzbar" << uint(vcl::clGreen);
}

void TestFlight::availabilityLabel()
{
    QFETCH(double, velocity);
    QFETCH(QString, caption);
    QFETCH(uint, color);
    // The parachute stays closed, and 30000 m keeps the ground out of the step, so the label
    // follows from the speed alone.
    setUp({10.0, 30000, velocity, 10000, false, false, 1});
    berechnen();
    QCOMPARE(Form1->FallschirmNutzbarkeit->caption(), caption);
    QCOMPARE(Form1->FallschirmNutzbarkeit->fontColor(), vcl::TColor(color));
}

// The rest of the suite compares against the game's own texts, so a slip in
// their wording shows up only here.
void TestFlight::wording_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in flight") << meldungGlueck << QStringLiteral("Viel Glück!");
    QTest::newRow("safe") << meldungSicher << QStringLiteral("Die Raumfähre ist sicher gelandet.");
    QTest::newRow("crashed") << meldungAbsturz << QStringLiteral("Die Raumfähre ist abgestürzt.");
    QTest::newRow("miracle") << meldungWunder << QStringLiteral("Die Fähre ist auf wundersamer Weise sicher gelandet!");
}

void TestFlight::wording()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestFlight::touchdown_data()
{
    QTest::addColumn<double>("velocity");
    QTest::addColumn<QString>("meldung");
    // g = 10 adds exactly 1 m/s; the altitude of 1 m is passed in the step.
    QTest::newRow("exactly 15 m/s is safe") << 14.0 << meldungSicher;
    QTest::newRow("just above 15 m/s crashes") << 14.01 << meldungAbsturz;
    // 9 + 1 = 10 m/s moves the craft exactly the 1 m it has left, so this row also checks that an
    // altitude of exactly 0 counts as a touchdown. The other rows overshoot the ground.
    QTest::newRow("slowly") << 9.0 << meldungSicher;
    QTest::newRow("fast") << 900.0 << meldungAbsturz;
}

void TestFlight::touchdown()
{
    QFETCH(double, velocity);
    QFETCH(QString, meldung);
    setUp({10.0, 1, velocity, 10000, false, false, 1});
    berechnen();
    // At 15 m/s the motion alone would end at 1 - 1.5 = -0.5 m; the step has to put the craft back
    // on 0.
    QCOMPARE(Form1->hoehe, 0.0);
    QCOMPARE(Form1->Meldung->caption(), meldung);
    // A touchdown stops the step timer and starts Timer3. commands() checks the opposite pair for
    // a step that did not land.
    QVERIFY(!Form1->Timer1->enabled());
    QVERIFY(Form1->Timer3->enabled());
    // The refresh inside the step already shows the ground.
    QCOMPARE(Form1->ausgabeHoehe->caption(), QStringLiteral("Höhe: 0,00 m"));
    // The bar shows the distance already fallen, 50000 less the altitude, so the ground is its
    // full end.
    QCOMPARE(Form1->HoeheAnzeige->position(), 50000);
}

// Whether a burn happens depends on the tank before the burn, not on what the burn needs. 10 l is
// enough for throttle 20, which takes 200 l and leaves -190. The percentage cuts -1.9 towards zero
// and reads -1.
void TestFlight::lastBurn_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<double>("left");
    QTest::addColumn<QString>("treibstoffText");
    QTest::addColumn<QString>("prozent");
    // From 10 l: the lowest level a flight can reach, and a tank burnt to
    // exactly empty, which must not burn once more.
    QTest::newRow("full throttle leaves -190 l") << 20 << -190.0 << "Treibstoff: -190 l"
                                                 << "-1 %";
    QTest::newRow("throttle 1 leaves exactly 0 l") << 1 << 0.0 << "Treibstoff: 0 l"
                                                   << "0 %";
}

void TestFlight::lastBurn()
{
    QFETCH(int, p);
    QFETCH(double, left);
    QFETCH(QString, treibstoffText);
    QFETCH(QString, prozent);
    setUp({3.69, 40000, 100, 10, false, true, p});
    berechnen();
    QCOMPARE(Form1->treibstoff, left);
    // Taken after the burn, so that the second step can be checked on its own: with 0 l or less it
    // must leave the fuel alone and add plain gravity, 0.369 m/s, although the test leaves the
    // thruster switched on.
    const double velocity = Form1->velocity;
    berechnen();
    QCOMPARE(Form1->treibstoff, left);
    QCOMPARE(Form1->velocity, velocity + 3.69 / 10);
    ausgeben();
    QCOMPARE(Form1->ausgabeTreibstoff->caption(), treibstoffText);
    QCOMPARE(Form1->ProzentText->caption(), prozent);
    // The text may go below zero, but the bar stops at its lower end.
    QCOMPARE(Form1->TreibstoffAnzeige->position(), 0);
}

// Full throttle takes 24 m/s off per step and gravity cancels, so ten steps lead from -1 to -241
// m/s and lift the craft about 133 m above 50000.
void TestFlight::climbingAboveTheStart()
{
    setUp({1.62, 50000, -1.0, 10000, false, true, 20});
    for (int i = 0; i < 10; ++i)
        berechnen();
    QVERIFY(Form1->hoehe > 50000);
    QVERIFY(Form1->velocity < 0);
    ausgeben();
    QCOMPARE(Form1->HoeheAnzeige->position(), 0);
    // A climb lies below the dial's range: the value rests at 0 and the low lamp tells it apart
    // from a craft standing still. The text still shows the sign.
    QVERIFY(Form1->GeschwindigkeitAnzeige->lowLampLit());
    QCOMPARE(Form1->GeschwindigkeitAnzeige->value(), 0.0);
    QVERIFY(Form1->ausgabeGeschwindigkeit->caption().startsWith(QStringLiteral("Geschw.: -")));
    QCOMPARE(Form1->Meldung->caption(), meldungGlueck);
}

void TestFlight::liftOffFromTheGround()
{
    // A safe landing at 14.8 m/s with the thruster on at throttle 1 (g = 10
    // adds exactly 1 m/s).
    setUp({10.0, 1, 16.0, 10000, false, true, 1});
    // Goes through the timer's handler, not berechnen(), because landing, Start and the next steps
    // are to be tested as the running game links them. The speed is 16 - 1.2 = 14.8 m/s, under the
    // limit of 15.
    Form1->Timer1Timer();
    QCOMPARE(Form1->Meldung->caption(), meldungSicher);
    QCOMPARE(Form1->velocity, 14.8);
    QVERIFY(!Form1->Timer1->enabled());

    // Full throttle, then Start: the burn turns the descent into a climb
    // before the touchdown test looks, so the flight goes on.
    Form1->Schubregulierung->setPosition(20);
    Form1->startKnopfClick();
    Form1->Timer1Timer();
    QCOMPARE(Form1->velocity, 14.8 - 24);
    // The craft stands on 0 m; 14.8 - 24 = -9.2 m/s moves it up by 0.92 m. If the touchdown test
    // came before the burn or looked at the old altitude, the craft would land again here.
    QCOMPARE(Form1->hoehe, 0.92);
    QVERIFY(Form1->Timer1->enabled());
    QCOMPARE(Form1->Meldung->caption(), meldungGlueck);
    QCOMPARE(Form1->ausgabeHoehe->caption(), QStringLiteral("Höhe: 0,92 m"));
    Form1->Timer1Timer();
    QCOMPARE(Form1->velocity, 14.8 - 2 * 24);
    QVERIFY(Form1->hoehe > 0.92);
    QVERIFY(Form1->Timer1->enabled());
}

void TestFlight::commands_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<double>("treibstoff");
    QTest::addColumn<QString>("meldung");

    // Start: 20000 m at 200 m/s on the Moon, no burn; the step itself moves
    // the craft to 19979.838 m at 200.162 m/s before the command applies.
    QTest::newRow("win") << "win" << 0.0 << 0.0 << 5000.0 << meldungWunder;
    // 200.162 m/s, the speed after gravity. The fuel row uses it for the altitude too, since the
    // motion is complete when the command applies. The height row keeps this speed, whereas win
    // sets it to 0.
    const double v = 200 + 1.62 / 10;
    QTest::newRow("fuel") << "fuel" << 20000 - v / 10 << v << 100000.0 << meldungGlueck;
    QTest::newRow("height") << "height" << 0.0 << v << 5000.0 << meldungGlueck;
}

void TestFlight::commands()
{
    QFETCH(QString, befehl);
    QFETCH(double, hoehe);
    QFETCH(double, velocity);
    QFETCH(double, treibstoff);
    QFETCH(QString, meldung);
    setUp({1.62, 20000, 200, 5000, false, false, 1});
    // Gives the message a known start, so that meldungWunder in the win row can come from the step
    // alone.
    Form1->Meldung->setCaption(meldungGlueck);
    Form2->konsoleBefehl = befehl;
    berechnen();
    QCOMPARE(Form1->hoehe, hoehe);
    QCOMPARE(Form1->velocity, velocity);
    QCOMPARE(Form1->treibstoff, treibstoff);
    QCOMPARE(Form1->Meldung->caption(), meldung);
    // A command that was carried out is emptied, or it would act again in the next step.
    QVERIFY(Form2->konsoleBefehl.isEmpty());
    // The command acts after the touchdown test: this step did not land.
    QVERIFY(Form1->Timer1->enabled());
    QVERIFY(!Form1->Timer3->enabled());
}

// At about 50 m/s from 1 m this step is a crash first. The command comes after the touchdown test,
// replaces the message and sets the speed to 0, but leaves the timers as the touchdown set them.
void TestFlight::winInTheTouchdownStep()
{
    setUp({3.69, 1, 50, 10000, false, false, 1});
    Form2->konsoleBefehl = QStringLiteral("win");
    berechnen();
    QCOMPARE(Form1->Meldung->caption(), meldungWunder);
    QVERIFY(!Form1->Timer1->enabled());
    QVERIFY(Form1->Timer3->enabled());
    QCOMPARE(Form1->velocity, 0.0);
}

void TestFlight::heightWithAFastCraftCrashes()
{
    setUp({3.69, 20000, 500, 10000, false, false, 1});
    Form2->konsoleBefehl = QStringLiteral("height");
    berechnen();
    QCOMPARE(Form1->hoehe, 0.0);
    // The command puts the craft on 0 m after the touchdown test has run, so the flight is still
    // on. The next step finds the ground at over 500 m/s and reports the crash.
    QVERIFY(Form1->Timer1->enabled());
    berechnen();
    QCOMPARE(Form1->Meldung->caption(), meldungAbsturz);
    QVERIFY(!Form1->Timer1->enabled());
}

void TestFlight::fuelCommandRestoresThrust()
{
    setUp({3.69, 20000, 100, -190, false, true, 5});
    Form2->konsoleBefehl = QStringLiteral("fuel");
    berechnen();
    // Exactly 100000 l shows that the first step did not burn: the tank held -190 l when the burn
    // was decided, and the command filled it later. The second step then takes 10 * 5 = 50 l.
    QCOMPARE(Form1->treibstoff, 100000.0);
    berechnen();
    QCOMPARE(Form1->treibstoff, 100000.0 - 50);
}

// Commands are matched with their case. One that is not recognised has no effect and is not
// emptied, unlike the known ones in commands().
void TestFlight::unknownCommandStaysPending()
{
    setUp({3.69, 20000, 100, 100, false, false, 1});
    Form2->konsoleBefehl = QStringLiteral("WIN");
    berechnen();
    QCOMPARE(Form2->konsoleBefehl, QStringLiteral("WIN"));
    QVERIFY(Form1->hoehe > 0);
}

void TestFlight::readouts_data()
{
    QTest::addColumn<double>("zeit");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<double>("treibstoff");
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("start") << 0.0 << 50000.0 << 1000.0 << 10000.0
                           << QStringList{"Zeit: 0,0 s", "Höhe: 50.000,00 m", "Geschw.: 1.000,00 m/s",
                                          "Treibstoff: 10.000 l"};
    QTest::newRow("worked examples") << 2.44 << 1234.567 << -3.5 << 5900.0
                                     << QStringList{"Zeit: 2,4 s", "Höhe: 1.234,57 m", "Geschw.: -3,50 m/s",
                                                    "Treibstoff: 5.900 l"};
    // 0.125 has an exact binary form, so this is a true half, and it must round up to 0,13. The
    // time is written without a thousands point, unlike the other three readouts.
    QTest::newRow("long flight, halves") << 1000.0 << 0.125 << 0.125 << -190.0
                                         << QStringList{"Zeit: 1000,0 s", "Höhe: 0,13 m", "Geschw.: 0,13 m/s",
                                                        "Treibstoff: -190 l"};
    // -0.004 rounds to zero and must lose its sign; "-0,00" would be wrong.
    QTest::newRow("tiny negative speed") << 0.1 << 10.0 << -0.004 << 100000.0
                                         << QStringList{"Zeit: 0,1 s", "Höhe: 10,00 m", "Geschw.: 0,00 m/s",
                                                        "Treibstoff: 100.000 l"};
}

void TestFlight::readouts()
{
    QFETCH(double, zeit);
    QFETCH(double, hoehe);
    QFETCH(double, velocity);
    QFETCH(double, treibstoff);
    QFETCH(QStringList, captions);
    Form1->show();
    Form1->zeit = zeit;
    Form1->hoehe = hoehe;
    Form1->velocity = velocity;
    Form1->treibstoff = treibstoff;
    // Starts from a wrong message on purpose: all rows have an altitude above 0, where the refresh
    // must put meldungGlueck back.
    Form1->Meldung->setCaption(meldungAbsturz);
    ausgeben();
    QCOMPARE(Form1->ausgabeZeit->caption(), captions[0]);
    QCOMPARE(Form1->ausgabeHoehe->caption(), captions[1]);
    QCOMPARE(Form1->ausgabeGeschwindigkeit->caption(), captions[2]);
    QCOMPARE(Form1->ausgabeTreibstoff->caption(), captions[3]);
    QCOMPARE(Form1->Meldung->caption(), meldungGlueck);
    // Labels size themselves to their text.
    QCOMPARE(Form1->ausgabeHoehe->size(), vcl::textExtent(Form1->ausgabeHoehe->font(), captions[1]));
}

void TestFlight::percentage_data()
{
    QTest::addColumn<double>("treibstoff");
    QTest::addColumn<QString>("text");
    QTest::newRow("full") << 10000.0 << "100 %";
    QTest::newRow("5900 l") << 5900.0 << "59 %";
    // The percentage is cut, not rounded: 99.9999 reads 99, so 100 appears only with a full tank
    // or more. Cutting goes towards zero, which is why -90 l reads 0 and not -1.
    QTest::newRow("just under full") << 9999.99 << "99 %";
    QTest::newRow("after the fuel command") << 100000.0 << "1000 %";
    QTest::newRow("lowest level") << -190.0 << "-1 %";
    QTest::newRow("-10 l") << -10.0 << "0 %";
    QTest::newRow("-90 l") << -90.0 << "0 %";
    QTest::newRow("empty") << 0.0 << "0 %";
    // The value is held at the largest 32-bit int, since converting a double beyond that range to
    // int is undefined in C++.
    QTest::newRow("absurdly full") << 1e300 << "2147483647 %";
}

void TestFlight::percentage()
{
    QFETCH(double, treibstoff);
    QFETCH(QString, text);
    Form1->treibstoff = treibstoff;
    ausgeben();
    QCOMPARE(Form1->ProzentText->caption(), text);
}

void TestFlight::everyReachablePercentageIsExact()
{
    // A flight burns whole multiples of 10 l from 10000 l or from 100000 l.
    for (int start : {10000, 100000}) {
        // The expected text comes from integer division, which cuts towards zero and has no
        // rounding error. Doubles can miss by one: 2900 / 10000 * 100 gives 28.999999999999996,
        // which would read 28 instead of 29.
        for (int liter = start; liter >= -190; liter -= 10) {
            Form1->treibstoff = liter;
            ausgeben();
            const QString expected = QString::number(liter / 100) + QStringLiteral(" %");
            if (Form1->ProzentText->caption() != expected)
                QFAIL(qPrintable(QStringLiteral("%1 l read %2").arg(liter).arg(Form1->ProzentText->caption())));
        }
    }
}

void TestFlight::gaugesClamp_data()
{
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<double>("treibstoff");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<int>("hoeheBar");
    QTest::addColumn<int>("fuelBar");
    QTest::addColumn<double>("dial");

    QTest::newRow("start") << 50000.0 << 10000.0 << 1000.0 << 0 << 10000 << 10.0;
    // Halves are cut: 50000 - 25000.5 = 24999.5 gives 24999, and 5000.5 l gives 5000. The dial
    // counts in hundreds of m/s, so 250 reads 2.5.
    QTest::newRow("half way") << 25000.5 << 5000.5 << 250.0 << 24999 << 5000 << 2.5;
    QTest::newRow("climbed for hours") << 1e12 << 100000.0 << -1e6 << 0 << 10000 << 0.0;
    // The dial ends at 12, so 5000 m/s does not reach its computed 50.
    QTest::newRow("empty tank, fast") << 10.0 << -190.0 << 5000.0 << 49990 << 0 << 12.0;
}

void TestFlight::gaugesClamp()
{
    QFETCH(double, hoehe);
    QFETCH(double, treibstoff);
    QFETCH(double, velocity);
    QFETCH(int, hoeheBar);
    QFETCH(int, fuelBar);
    QFETCH(double, dial);
    Form1->hoehe = hoehe;
    Form1->treibstoff = treibstoff;
    Form1->velocity = velocity;
    ausgeben();
    QCOMPARE(Form1->HoeheAnzeige->position(), hoeheBar);
    QCOMPARE(Form1->TreibstoffAnzeige->position(), fuelBar);
    QCOMPARE(Form1->GeschwindigkeitAnzeige->value(), dial);
}

void TestFlight::outcomeMessageStaysOnTheGround()
{
    Form1->hoehe = 0;
    Form1->Meldung->setCaption(meldungAbsturz);
    // On the ground the refresh must leave the message alone, or it would wipe out the landing
    // result. Above the ground it overwrites it, as readouts() checks.
    ausgeben();
    QCOMPARE(Form1->Meldung->caption(), meldungAbsturz);
    Form1->resetKnopfClick();
    QCOMPARE(Form1->Meldung->caption(), meldungGlueck);
}

// Supplies main(). The .moc file has to be included below because a class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_MAIN(TestFlight)
#include "tst_flight.moc"

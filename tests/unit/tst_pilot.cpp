// The pilot lands safely, softly and soon from any state it is handed, one
// change of the controls a step as a player's hand makes them, and within
// 5 % of the shortest safe flight the search finds on the real step; the
// search's own figures are flights that land when flown again.
#include "Flugplan.h"
#include "Katalog.h"
#include "Pilot.h"

#include <QtTest>

#include <cmath>

namespace {

// Gravity belongs to the body and the other start values to the rules, so the two are given
// separately.
lander::Zustand frischerStart(double g, const lander::Regeln& regeln = lander::freierFlug)
{
    lander::Zustand z;
    z.g = g;
    z.startwerteLaden(regeln);
    return z;
}

// The most controls any step changed, the parachute button counting as one.
int aenderungenJeSchritt(const std::vector<pilot::Bedienung>& eingaben)
{
    int hoechstens = 0;
    pilot::Bedienung vorher;
    for (const pilot::Bedienung& b : eingaben) {
        // Thruster and throttle are compared with the step before, while the parachute is a press
        // and counts whenever it is set. A step that switches the thruster and moves the throttle
        // gives 2.
        hoechstens =
            std::max(hoechstens, int(b.duese != vorher.duese) + int(b.schub != vorher.schub) + int(b.fallschirm));
        vorher = {b.duese, b.schub, false};
    }
    return hoechstens;
}

// The search is held to the free flight's safe speed, while the pilot's own flights are measured
// against zielGeschwindigkeit. Its result serves as the yardstick for them.
pilot::Flug suchen(const lander::Zustand& start, bool fallschirm, pilot::Ziel ziel)
{
    const pilot::Auftrag frei{lander::freierFlug, lander::sichereGeschwindigkeit, fallschirm, false};
    return pilot::planen(start, {}, frei, ziel);
}

// QVERIFY2 wants a const char*, to which a QByteArray converts, so the figures can be joined right
// in the call.
QByteArray zahl(double x)
{
    return QByteArray::number(x, 'f', 2);
}

}  // namespace

class TestPilot : public QObject {
    Q_OBJECT
private slots:
    void everyBodySoonAndSoftly_data();
    void everyBodySoonAndSoftly();
    void leastFuel_data();
    void leastFuel();
    void otherStartsAndRules_data();
    void otherStartsAndRules();
    void takesUpWhatHappenedOnTheWay_data();
    void takesUpWhatHappenedOnTheWay();
};

void TestPilot::everyBodySoonAndSoftly_data()
{
    QTest::addColumn<int>("koerper");
    // Taken from the catalogue itself, so a body added there is flown too.
    for (std::size_t i = 0; i < katalog().size(); ++i)
        QTest::newRow(katalog()[i].name.toUtf8()) << int(i);
}

void TestPilot::everyBodySoonAndSoftly()
{
    QFETCH(int, koerper);
    const Himmelskoerper& k = katalog()[std::size_t(koerper)];
    const lander::Zustand start = frischerStart(k.g);

    const pilot::Flug kuerzester = suchen(start, k.fallschirmKnopf, pilot::Ziel::Zeit);
    QVERIFY(kuerzester.sicher);
    // The search's figure is a flight: flown again it lands as it said.
    const pilot::Flug nochmal = pilot::nachfliegen(start, kuerzester.eingaben, lander::freierFlug);
    QVERIFY(nochmal.gelandet && nochmal.sicher);
    // Flying the same controls from the same start must take the same time, or the figure would be
    // no measure for the pilot below.
    QCOMPARE(nochmal.ende.zeit, kuerzester.ende.zeit);

    const pilot::Flug flug = pilot::fliegen(start, lander::freierFlug, k.fallschirmKnopf);
    QVERIFY2(flug.gelandet && flug.ende.velocity <= pilot::zielGeschwindigkeit, zahl(flug.ende.velocity));
    // Exactly 1: no step changes two controls, and at least one step changes something.
    QCOMPARE(aenderungenJeSchritt(flug.eingaben), 1);
    // With a shortest flight of 100 s the pilot may take up to 105 s.
    QVERIFY2(flug.ende.zeit <= 1.05 * kuerzester.ende.zeit,
             zahl(flug.ende.zeit) + " s against the shortest " + zahl(kuerzester.ende.zeit) + " s");
    // The parachute only where the body has one.
    QVERIFY(k.fallschirmKnopf || !flug.ende.fallschirm);
}

void TestPilot::leastFuel_data()
{
    QTest::addColumn<QString>("koerper");
    // A burn at throttle 1 costs 10 l, so 750 burns make 7500 l. For the Moon, 985 m/s at 1.2 m/s
    // a burn is 820.8, rounded up to 821 burns or 8210 l.
    QTest::addColumn<double>("mindestens");  // what no safe landing can do with less, l
    // 750 burns at throttle 1 take 900 m/s, in which the rounding of 1.2
    // leaves the lander a hair below 100 m/s: the parachute opens.
    QTest::newRow("Mars, under the parachute") << "Mars" << 7500.0;
    // Braking 1000 m/s to 15 takes 821 burns at 1.2 m/s, and more for the
    // gravity of every step that falls.
    QTest::newRow("the Moon, no parachute") << "Mond" << 8210.0;
}

void TestPilot::leastFuel()
{
    QFETCH(QString, koerper);
    QFETCH(double, mindestens);
    const Himmelskoerper& k = *katalogSuchen(koerper);
    const lander::Zustand start = frischerStart(k.g);
    const pilot::Flug sparsamster = suchen(start, k.fallschirmKnopf, pilot::Ziel::Treibstoff);
    const pilot::Flug nochmal = pilot::nachfliegen(start, sparsamster.eingaben, lander::freierFlug);
    QVERIFY(nochmal.gelandet && nochmal.sicher);
    const double verbraucht = nochmal.verbraucht(start);
    QVERIFY2(verbraucht >= mindestens, zahl(verbraucht));
    // Strictly less than the quickest flight uses, so the search has to tell its two goals apart.
    QVERIFY2(verbraucht < suchen(start, k.fallschirmKnopf, pilot::Ziel::Zeit).verbraucht(start), zahl(verbraucht));
    // Under the parachute the bound can be met exactly. The Moon's leaves out gravity, so there it
    // is only a floor.
    if (k.fallschirmKnopf)
        QCOMPARE(verbraucht, mindestens);
}

// Speed counts downwards, so the start that climbs has a negative one. The last column goes unread
// where no landing is possible.
void TestPilot::otherStartsAndRules_data()
{
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<double>("tempo");
    QTest::addColumn<double>("tank");
    QTest::addColumn<double>("sicher");
    QTest::addColumn<bool>("unbegrenzt");
    QTest::addColumn<bool>("fallschirm");
    QTest::addColumn<bool>("landbar");
    QTest::addColumn<double>("aufsetzen");  // at most, m/s, when landable
    QTest::newRow("low and slow on Kepler-452b")
        << 18.5 << 1500.0 << 40.0 << 2000.0 << 15.0 << false << true << true << 3.0;
    QTest::newRow("climbing away from the Moon")
        << 1.62 << 20000.0 << -300.0 << 9000.0 << 15.0 << false << false << true << 3.0;
    QTest::newRow("a tight limit on Venus")
        << 8.87 << 30000.0 << 500.0 << 9000.0 << 1.0 << false << true << true << 1.0;
    // At 10 l for 1.2 m/s, 5000 l take off 600 m/s: just the speed at the start, with nothing left
    // against gravity.
    QTest::newRow("short of fuel: only the parachute way")
        << 3.69 << 40000.0 << 600.0 << 5000.0 << 15.0 << false << true << true << 3.0;
    QTest::newRow("an endless tank on Europa")
        << 1.32 << 80000.0 << 1500.0 << 100.0 << 15.0 << true << false << true << 3.0;
    QTest::newRow("a heavy world, at the limit")
        << 30.0 << 10000.0 << 200.0 << 3000.0 << 6.0 << false << true << true << 6.0;
    // 300 m at 500 m/s last 0.6 s, and there is no fuel to brake with.
    QTest::newRow("hopeless: low, fast, dry") << 3.7 << 300.0 << 500.0 << 0.0 << 15.0 << false << true << false << 0.0;
}

void TestPilot::otherStartsAndRules()
{
    QFETCH(double, g);
    QFETCH(double, hoehe);
    QFETCH(double, tempo);
    QFETCH(double, tank);
    QFETCH(double, sicher);
    QFETCH(bool, unbegrenzt);
    QFETCH(bool, fallschirm);
    QFETCH(bool, landbar);
    QFETCH(double, aufsetzen);
    const lander::Regeln regeln{hoehe, tempo, tank, sicher, unbegrenzt};
    const lander::Zustand start = frischerStart(g, regeln);

    const pilot::Flug flug = pilot::fliegen(start, regeln, fallschirm);
    QCOMPARE(flug.sicher, landbar);
    // Holds for the hopeless start as well: gelandet says that the flight reached the ground,
    // sicher how.
    QVERIFY(flug.gelandet);
    // At most one, not exactly one as above, since a flight may also go by without any change.
    QVERIFY(aenderungenJeSchritt(flug.eingaben) <= 1);
    if (landbar)
        QVERIFY2(flug.ende.velocity <= aufsetzen, zahl(flug.ende.velocity));
    QVERIFY(fallschirm || !flug.ende.fallschirm);
    // The quick proof agrees, and its flight lands when flown again.
    const auto beweis = pilot::landung(start, regeln, fallschirm);
    // The proof is empty exactly where no landing is possible, so it must match the pilot's
    // outcome in both directions.
    QCOMPARE(beweis.has_value(), landbar);
    if (beweis)
        QVERIFY(pilot::nachfliegen(start, beweis->eingaben, regeln).sicher);
}

void TestPilot::takesUpWhatHappenedOnTheWay_data()
{
    QTest::addColumn<QString>("koerper");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<double>("tempo");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<QString>("was");
    QTest::newRow("the console fills the tank") << "Mars" << 50000.0 << 1000.0 << 200 << "fuel";
    QTest::newRow("a hand sets the throttle") << "Kepler-452b" << 50000.0 << 1000.0 << 300 << "throttle";
    QTest::newRow("a hand switches the thruster on") << "Mond" << 50000.0 << 1000.0 << 100 << "switch";
    QTest::newRow("a hand switches the thruster off") << "Kepler-452b" << 50000.0 << 1000.0 << 300 << "switch";
    QTest::newRow("a hand opens the parachute high up") << "Venus" << 5000.0 << 90.0 << 5 << "parachute";
}

// Flies step by step, handing the pilot the state and the controls as they are. At the given step
// something changes from outside, before the pilot is asked, so it has to answer in that same
// step.
void TestPilot::takesUpWhatHappenedOnTheWay()
{
    QFETCH(QString, koerper);
    QFETCH(double, hoehe);
    QFETCH(double, tempo);
    QFETCH(int, schritt);
    QFETCH(QString, was);
    const Himmelskoerper& k = *katalogSuchen(koerper);
    // Only height and speed are given; the other rules keep their defaults.
    lander::Zustand z = frischerStart(k.g, {hoehe, tempo});
    pilot::Pilot pilot(lander::freierFlug, k.fallschirmKnopf);
    pilot::Bedienung hand;
    std::vector<pilot::Bedienung> danach;
    // The bound ends the test if the lander never comes down; the check of the height after the
    // loop then fails.
    for (int i = 0; i < 60000; ++i) {
        if (i == schritt) {
            if (was == u"fuel")
                z.treibstoff = lander::nachgefuellterTank;
            else if (was == u"throttle")
                hand.schub = lander::schubMax / 2;
            else if (was == u"switch")
                hand.duese = !hand.duese;
            else
                QVERIFY(z.fallschirmZiehen());
        }
        // Taken after the outside change, so that only the pilot's own change is counted.
        const pilot::Bedienung vorher = hand;
        hand = pilot.steuern(z, hand);
        QVERIFY(int(hand.duese != vorher.duese) + int(hand.schub != vorher.schub) + int(hand.fallschirm) <= 1);
        if (i >= schritt)
            danach.push_back(hand);
        if (pilot::fliegeSchritt(z, hand, lander::freierFlug).aufgesetzt) {
            // A flight that was over by then would prove nothing about the change.
            QVERIFY2(i > schritt, "the flight ended before it happened");
            break;
        }
        // The parachute button is pressed for one step only, while thruster and throttle stay as
        // they were set. Left on, it would count as a change in every later step.
        hand.fallschirm = false;
    }
    QVERIFY2(z.hoehe <= 0 && z.velocity <= pilot::zielGeschwindigkeit, zahl(z.hoehe) + " m, " + zahl(z.velocity));
    // From what happened on, the pilot flew the plan it made right then.
    QVERIFY(danach == pilot.plan().eingaben);
}

// The pilot works without windows, so a test program without a GUI application is enough.
QTEST_GUILESS_MAIN(TestPilot)
#include "tst_pilot.moc"

// The recorder holds exactly what each step left in the lander's state, for
// every kind of flight, after the lander as the player saw it before the
// first step; and the report's figures and grade follow from it.
#include "Flugschreiber.h"
#include "testsupport.h"

#include <QtTest>

using testsupport::flugschreiber;
using testsupport::GameWindows;

namespace {

// A flight's script: "step:action" words. Actions: schub=P (thruster on at
// throttle P), aus (thruster off), schirm (the parachute button), start (the
// Start button), befehl=X (a console command).
void act(const QString& action)
{
    // The actions write to the same controls and forms the game reads, so they take effect in the
    // step that follows. mid(6) and, further down, mid(7) skip the prefixes "schub=" and
    // "befehl=".
    if (action.startsWith(u"schub=")) {
        Form1->treibstoffBox->setChecked(true);
        Form1->Schubregulierung->setPosition(action.mid(6).toInt());
    } else if (action == u"aus") {
        Form1->treibstoffBox->setChecked(false);
    } else if (action == u"schirm") {
        Form1->FallschirmKnopfClick();
    } else if (action == u"start") {
        Form1->startKnopfClick();
    } else if (action.startsWith(u"befehl=")) {
        Form2->konsoleBefehl = action.mid(7);
    } else {
        // QFAIL records the failure and by default returns from act() alone; the calling test goes
        // on.
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }
}

// Builds one step's snapshot without running the game. The state before the step differs from the
// one after it in its time alone, 0.1 s earlier, so a first step at 0.1 puts the start at 0.
Schrittbild bild(double zeit, double hoehe, double v, double fuel, int p, bool duese, bool schirm,
                 bool gelandet = false)
{
    // The two aggregates order their doubles differently: here the fuel comes before the speed, in
    // the snapshot below the speed comes first. A swap would compile.
    const lander::Zustand vorher{1.62, zeit - 0.1, hoehe, fuel, v};
    return {zeit, hoehe, v, fuel, 1.62, p, duese, schirm, false, gelandet, vorher};
}

}  // namespace

class TestFlightRecord : public QObject {
    Q_OBJECT
private slots:
    void init() { m_windows = std::make_unique<GameWindows>(); }
    void cleanup() { m_windows.reset(); }

    void recordFollowsTheStep_data();
    void recordFollowsTheStep();
    void resetAndStartBeginANewRecord();
    void landingIsHandedOnOnceAfterThePass();
    void longFlightStaysBounded();
    void figures_data();
    void figures();
    void grade_data();
    void grade();

private:
    std::unique_ptr<GameWindows> m_windows;
};

void TestFlightRecord::recordFollowsTheStep_data()
{
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("konsole");
    QTest::addColumn<int>("zuendungen");
    QTest::addColumn<bool>("absturz");

    QTest::newRow("free fall") << 1.62 << 3000.0 << 50.0 << "" << false << 0 << true;
    QTest::newRow("burns") << 3.69 << 50000.0 << 1000.0 << "0:schub=20 30:aus 60:schub=5 90:aus 95:schub=2 130:aus"
                           << false << 3 << true;
    QTest::newRow("parachute") << 3.69 << 2000.0 << 120.0 << "0:schub=20 3:aus 4:schirm" << false << 1 << false;
    // The thruster stays on after the tank runs dry: 10000 l at 200 l per step last 50 steps. The
    // steps without fuel must not count as burns, so one ignition remains.
    QTest::newRow("empty tank") << 1.62 << 50000.0 << 1000.0 << "0:schub=20" << false << 1 << true;
    // The craft is down well before step 30, waits on the ground and is started again with the
    // thruster on. It is one record throughout, and the second landing gives the verdict.
    QTest::newRow("lift-off") << 1.62 << 5.0 << 2.0 << "30:schub=6 30:start 31:aus" << false << 1 << false;
    QTest::newRow("win") << 1.62 << 3000.0 << 50.0 << "10:befehl=win" << true << 0 << false;
    QTest::newRow("fuel") << 1.62 << 50000.0 << 1000.0 << "0:schub=20 40:aus 45:befehl=fuel" << true << 1 << true;
    // The command leaves the speed above 50 m/s at altitude 0, so the next step is a crash. In the
    // win row the speed is set to 0 and the next step lands softly.
    QTest::newRow("height") << 1.62 << 3000.0 << 50.0 << "3:befehl=height" << true << 0 << true;
}

void TestFlightRecord::recordFollowsTheStep()
{
    QFETCH(double, g);
    QFETCH(double, hoehe);
    QFETCH(double, velocity);
    QFETCH(QString, script);
    QFETCH(bool, konsole);
    QFETCH(int, zuendungen);
    QFETCH(bool, absturz);

    QMultiMap<int, QString> actions;
    for (const QString& word : script.split(u' ', Qt::SkipEmptyParts))
        actions.insert(word.section(u':', 0, 0).toInt(), word.section(u':', 1));

    // Reset has to come before the assignments, as it would otherwise overwrite them.
    Form1->resetKnopfClick();
    Form1->g = g;
    Form1->hoehe = hoehe;
    Form1->velocity = velocity;
    Form1->startKnopfClick();
    const Flugschreiber& schreiber = flugschreiber();
    // The first point is the start, as the cockpit showed it.
    std::size_t recorded = 1;
    // The expected first point: the state before any step, with the full tank, throttle 1 and the
    // thruster off, even if the script switches it on at step 0.
    const Messpunkt start{0.0, hoehe, velocity, 10000.0, 1, false, false};
    // The bound ends a flight that never lands; the check of gelandet() after the loop then fails.
    // The counter also runs on while the craft rests on the ground, so step numbers in a script
    // are passes of this loop.
    for (int step = 0; step < 20000; ++step) {
        // QMultiMap::values() returns the latest inserted value first, so two actions with the
        // same step run in reverse of their order in the script. A row must not depend on that
        // order.
        for (const QString& action : actions.values(step))
            act(action);
        if (!Form1->Timer1->enabled()) {
            // Down, and no action is left for a later step, so the flight is over. Otherwise the
            // loop waits without stepping, and the count of recorded points stands still too.
            if (actions.upperBound(step) == actions.end())
                break;
            continue;
        }
        // Read before the step, since the step itself may use up the last fuel. A step that
        // empties the tank was still a burning one.
        const bool duese = Form1->treibstoffBox->checked() && Form1->treibstoff > 0;
        Form1->Timer1Timer();
        // One new point per step holds only while the recorder does not thin its points, so a
        // row's flight must stay below that size.
        QCOMPARE(schreiber.punkte().size(), ++recorded);
        const Messpunkt& first = schreiber.punkte().front();
        QCOMPARE(first.zeit, start.zeit);
        QCOMPARE(first.hoehe, start.hoehe);
        QCOMPARE(first.velocity, start.velocity);
        QCOMPARE(first.treibstoff, start.treibstoff);
        QVERIFY(!first.duese);
        const Messpunkt& p = schreiber.punkte().back();
        QCOMPARE(p.zeit, Form1->zeit);
        QCOMPARE(p.hoehe, Form1->hoehe);
        QCOMPARE(p.velocity, Form1->velocity);
        QCOMPARE(p.treibstoff, Form1->treibstoff);
        QCOMPARE(int(p.schub), Form1->Schubregulierung->position());
        QCOMPARE(p.duese, duese);
        QCOMPARE(p.fallschirm, Form1->fallschirm);
        // Landed exactly while the step timer rests on the ground.
        QCOMPARE(schreiber.gelandet(), !Form1->Timer1->enabled());
    }
    QVERIFY(schreiber.gelandet());
    QCOMPARE(schreiber.konsole(), konsole);
    QCOMPARE(schreiber.zuendungen(), zuendungen);
    const Auswertung a = auswerten(schreiber);
    QCOMPARE(a.urteil, absturz ? Auswertung::Urteil::Absturz : Auswertung::Urteil::Sicher);
    QCOMPARE(a.aufsetzen, Form1->velocity);
    QCOMPARE(a.uebrig, Form1->treibstoff);
    QCOMPARE(a.landezeit, Form1->zeit);
}

void TestFlightRecord::resetAndStartBeginANewRecord()
{
    testsupport::choose(QStringLiteral("Mond"));
    Form1->startKnopfClick();
    Form2->konsoleBefehl = QStringLiteral("fuel");
    for (int i = 0; i < 5; ++i)
        Form1->Timer1Timer();
    // Five steps and the starting point make six. After the reset, one step gives two, again with
    // a first point at 0 s.
    QCOMPARE(flugschreiber().punkte().size(), std::size_t(6));
    QVERIFY(flugschreiber().konsole());

    Form1->resetKnopfClick();
    QVERIFY(flugschreiber().punkte().empty());
    QVERIFY(!flugschreiber().konsole());
    Form1->Timer1Timer();
    QCOMPARE(flugschreiber().punkte().size(), std::size_t(2));
    QCOMPARE(flugschreiber().punkte().front().zeit, 0.0);

    Form3->Button2Click();
    QVERIFY(flugschreiber().punkte().empty());
}

void TestFlightRecord::landingIsHandedOnOnceAfterThePass()
{
    int calls = 0;
    connect(&m_windows->spiel(), &Spiel::berichtet, this, [&] { ++calls; });
    testsupport::choose(QStringLiteral("Mond"));
    Form1->hoehe = 10;
    Form1->startKnopfClick();
    Form1->Timer1Timer();
    Form1->Timer1Timer();
    QVERIFY(flugschreiber().gelandet());
    // The steps must not report the landing themselves, even with the touchdown already in the
    // record. The report comes with Timer3's pass, and its signal calls the lambda directly, so
    // the count is right at once.
    QCOMPARE(calls, 0);
    Form1->Timer3Timer();
    QCOMPARE(calls, 1);
    // A second pass, with no touchdown between, reports nothing new.
    Form1->Timer3Timer();
    QCOMPARE(calls, 1);
}

void TestFlightRecord::longFlightStaysBounded()
{
    Flugschreiber s;
    // More than three times the capacity, so that thinning is certain, and 7 more to keep the last
    // step off a round multiple.
    const std::size_t steps = 3 * Flugschreiber::maxPunkte + 7;
    for (std::size_t i = 0; i < steps; ++i) {
        // The first 10 steps of each 100 burn, which gives one ignition per hundred begun. With
        // 250 steps that would be 3 ignitions and 2 * 10 + 10 = 30 burning steps.
        const bool duese = i % 100 < 10;
        s.schritt(bild(0.1 * double(i + 1), 1000, 5, 100, 2, duese, false, i + 1 == steps));
    }
    QVERIFY(s.punkte().size() <= Flugschreiber::maxPunkte);
    QVERIFY(s.abstand() > 1);
    // Evenly thinned, and the touchdown kept as the last point.
    for (std::size_t i = 1; i + 1 < s.punkte().size(); ++i)
        QCOMPARE(qRound((s.punkte()[i].zeit - s.punkte()[i - 1].zeit) * 10), int(s.abstand()));
    // The touchdown is kept even where it falls between two evenly spaced points, which is why the
    // spacing loop above leaves out the last gap.
    QCOMPARE(s.punkte().back().zeit, 0.1 * double(steps));
    // The figures count every step, kept or not.
    QCOMPARE(s.zuendungen(), int((steps + 99) / 100));
    const int burnt = int(steps / 100 * 10 + std::min<std::size_t>(steps % 100, 10));
    // Throttle 2 costs 20 l per burning step. The fuel level handed in stays at 100 l, so the
    // consumption has to come from the throttle and not from the level.
    QCOMPARE(s.verbraucht(), 20.0 * burnt);
}

void TestFlightRecord::figures_data()
{
    // Each letter a step: '.' coasting, 'b' burning at throttle 3, 'p' under
    // the parachute, 'x' both; the last step touches down at the speed and
    // with the fuel given.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<double>("aufsetzen");
    QTest::addColumn<double>("uebrig");
    QTest::addColumn<double>("hoechstens");
    QTest::addColumn<int>("zuendungen");
    QTest::addColumn<double>("schirmzeit");
    QTest::addColumn<int>("note");

    QTest::newRow("crash, no grade") << "bb.b.." << 40.0 << 6000.0 << 1010.0 << 2 << 0.0 << 0;
    // Two ignitions, the b and the x, because steps without a burn lie between them. The four
    // steps p, p, x, p are 0.4 s under the parachute.
    QTest::newRow("soft, full tank") << "b.ppxp" << 1.5 << 9000.0 << 1010.0 << 2 << 0.4 << 1;
    QTest::newRow("at the limit") << "bbbbbb" << 15.0 << 500.0 << 1010.0 << 1 << 0.0 << 5;
    QTest::newRow("one long burn") << ".bbbb." << 5.0 << 2000.0 << 1010.0 << 1 << 0.0 << 3;
}

void TestFlightRecord::figures()
{
    QFETCH(QString, steps);
    QFETCH(double, aufsetzen);
    QFETCH(double, uebrig);
    QFETCH(double, hoechstens);
    QFETCH(int, zuendungen);
    QFETCH(double, schirmzeit);
    QFETCH(int, note);

    Flugschreiber s;
    int burns = 0;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const bool last = i + 1 == steps.size();
        const bool duese = steps[i] == u'b' || steps[i] == u'x';
        burns += duese;
        // The speed peaks at the second step.
        const double v = last ? aufsetzen : (i == 1 ? hoechstens : 500.0);
        // The fuel stays at 8000 l until the last step, whatever was burnt, so uebrig has to be
        // the level at touchdown and verbraucht the sum over the burning steps.
        s.schritt(bild(0.1 * double(i + 1), last ? 0 : 100, v, last ? uebrig : 8000, 3, duese,
                       steps[i] == u'p' || steps[i] == u'x', last));
    }
    const Auswertung a = auswerten(s);
    QCOMPARE(a.urteil,
             aufsetzen > lander::sichereGeschwindigkeit ? Auswertung::Urteil::Absturz : Auswertung::Urteil::Sicher);
    QCOMPARE(a.landezeit, 0.1 * double(steps.size()));
    QCOMPARE(a.aufsetzen, aufsetzen);
    QCOMPARE(a.uebrig, uebrig);
    QCOMPARE(a.hoechstens, hoechstens);
    QCOMPARE(a.verbraucht, 30.0 * burns);
    QCOMPARE(a.zuendungen, zuendungen);
    // Summing tenths of a second leaves rounding errors, so the times are compared as whole steps.
    QCOMPARE(qRound(a.fallschirmZeit * 10), qRound(schirmzeit * 10));
    QCOMPARE(a.note, note);
}

void TestFlightRecord::grade_data()
{
    QTest::addColumn<double>("aufsetzen");
    QTest::addColumn<double>("uebrig");
    QTest::addColumn<int>("note");

    // The limits come from the game's own tables, so the edge rows follow when a limit is moved.
    const double softest = notenGeschwindigkeit[0].grenze;
    const double soft = notenGeschwindigkeit[1].grenze;
    const double most = notenTreibstoff[0].grenze;
    const double some = notenTreibstoff[1].grenze;
    QTest::newRow("standing, full") << 0.0 << 10000.0 << 1;
    QTest::newRow("softest edge, most fuel edge") << softest << most << 1;
    // nextafter gives the next larger double, the smallest step past the limit. It costs one
    // grade, so the limit itself belongs to the better side.
    QTest::newRow("just above the softest") << std::nextafter(softest, 99.0) << most << 2;
    QTest::newRow("just below most fuel") << softest << most - 10 << 2;
    QTest::newRow("soft edge, some fuel edge") << soft << some << 3;
    // The rows fit a sum: grade 1, plus up to 2 for the speed and up to 2 for the fuel. Here that
    // is 1 + 2 + 1 = 4; a soft touch with an overdrawn tank gets 1 + 0 + 2 = 3.
    QTest::newRow("just above soft") << std::nextafter(soft, 99.0) << some << 4;
    QTest::newRow("just below some fuel") << soft << some - 10 << 4;
    QTest::newRow("at the safe limit, dry") << lander::sichereGeschwindigkeit << 0.0 << 5;
    QTest::newRow("overdrawn tank") << 0.0 << -190.0 << 3;
}

void TestFlightRecord::grade()
{
    QFETCH(double, aufsetzen);
    QFETCH(double, uebrig);
    QFETCH(int, note);
    // The leading :: is needed because the local variable fetched above hides the function of the
    // same name.
    QCOMPARE(::note(aufsetzen, uebrig), note);
    QVERIFY(!notenwort(note).isEmpty());
}

QTEST_MAIN(TestFlightRecord)
#include "tst_flightrecord.moc"

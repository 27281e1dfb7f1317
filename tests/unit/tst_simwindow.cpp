// A landing flown through the real controls of the simulation window: the
// step timer drives it, the buttons act as labelled, and the after-landing
// pass, the size lock and the console behave as the player expects.
#include "testsupport.h"

#include <QtTest>

using testsupport::GameWindows;

namespace {

// QVERIFY returns from this helper only: on a hidden widget the test is marked as failed and no
// click is made, but the calling test runs on from its next line.
void click(QWidget* widget)
{
    QVERIFY(widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Chooses a body and presses "Starten", as the player does in the menu.
void startFrom(const QString& body)
{
    Form3->show();
    testsupport::choose(body);
    QTest::mouseClick(Form3->Button2, Qt::LeftButton);
    // The clicks that follow need the window on screen, since click() insists on a visible widget.
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

}  // namespace

// Qt Test calls init() and cleanup() around each test, and around each row of a data table, so
// every row flies in a GameWindows of its own. The tests write straight into the forms to set up a
// flight. They then either wait for the timers or call berechnen() and Timer3Timer() themselves,
// which makes a step or a pass happen at a known point.
class TestSimWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { m_windows = std::make_unique<GameWindows>(); }
    void cleanup() { m_windows.reset(); }

    void layout();
    void crashOnMarsAndTheFireball();
    void safeLandingWithThrustAndParachute();
    void fireballOnlyAfterACrash_data();
    void fireballOnlyAfterACrash();
    void stopThenStartResumes();
    void resetDuringAFlight();
    void resetWhileTheAfterLandingPassIsPending();
    void parachuteButton_data();
    void parachuteButton();
    void startDuringTheAfterLandingPassKeepsItsTime();
    void closingHidesAndTheFlightGoesOn();
    void bodyPictureOpensTheConsole();
    void lamps_data();
    void lamps();

private:
    std::unique_ptr<GameWindows> m_windows;
};

void TestSimWindow::layout()
{
    // The expected rectangles are looked up by objectName(), so an element's object name has to
    // agree with its entry in the "Unit1" layout.
    for (const QWidget* element :
         std::initializer_list<const QWidget*>{Form1->Image1, Form1->GeschwindigkeitAnzeige, Form1->PlanetAnzeige,
                                               Form1->CrashBild, Form1->startKnopf, Form1->treibstoffBox,
                                               Form1->TreibstoffAnzeige, Form1->HoeheAnzeige, Form1->Schubregulierung})
        QCOMPARE(element->geometry(), testsupport::layoutRect(QStringLiteral("Unit1"), element->objectName()));
    QCOMPARE(Form1->HoeheAnzeige->orientation(), Qt::Vertical);
    QCOMPARE(Form1->Label4->caption(), QStringLiteral("0.1              2"));
    QCOMPARE(Form1->Meldung->font().bold(), true);
    QCOMPARE(Form1->Meldung->font().pixelSize(), 27);
    // isVisibleTo() asks whether a button would show if its window did. Plain isVisible() is false
    // for every child of a hidden window and would prove nothing here.
    for (QWidget* button : {static_cast<QWidget*>(Form1->startKnopf), static_cast<QWidget*>(Form1->abbrechenKnopf),
                            static_cast<QWidget*>(Form1->resetKnopf), static_cast<QWidget*>(Form1->FallschirmKnopf),
                            static_cast<QWidget*>(Form1->CrashBild)})
        QVERIFY(!button->isVisibleTo(Form1));
    // Every element lies inside the client area (the cockpit picture may
    // overhang; it is cut off), so no scroll bars are needed.
    const QRect client = Form1->rect();
    // The cast gives null for an element that is no widget; such an element has no geometry and is
    // skipped.
    for (QObject* object : Form1->elements()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget && widget != Form1->Image1 && widget != Form1->PlanetAnzeige)
            QVERIFY2(client.contains(widget->geometry()), qPrintable(widget->objectName()));
    }
}

void TestSimWindow::crashOnMarsAndTheFireball()
{
    startFrom(QStringLiteral("Mars"));
    QCOMPARE(Form1->g, 3.69);
    // Only the height is lowered. The start speed stays as it is, so the ground comes soon and too
    // fast for a safe landing.
    Form1->hoehe = 3000;
    click(Form1->startKnopf);
    QTRY_COMPARE_WITH_TIMEOUT(Form1->Meldung->caption(), meldungAbsturz, 10000);
    // Touchdown hands over from one timer to the other: Timer1 stops making steps, and Timer3
    // begins the wait for the after-landing pass. The fireball stays hidden until that pass.
    QVERIFY(!Form1->Timer1->enabled());
    QVERIFY(Form1->Timer3->enabled());
    QCOMPARE(Form1->hoehe, 0.0);
    QVERIFY(!Form1->CrashBild->isVisible());

    // Five seconds later the first pass shows the fireball burning.
    QTRY_VERIFY_WITH_TIMEOUT(Form1->durchlauf, 7000);
    QVERIFY(Form1->CrashBild->isVisible());
    QVERIFY(Form1->CrashBild->animate());
    QCOMPARE(Form1->CrashBild->animationSpeed(), 100);
    QVERIFY(!Form1->Timer3->enabled());

    // Starting again lands again at once; the next pass hides the fireball.
    click(Form1->startKnopf);
    QTRY_VERIFY(Form1->Timer3->enabled());
    // Calling the pass directly saves the five seconds. durchlauf is still true from the first
    // pass, so this one counts as a later pass and hides the fireball.
    Form1->Timer3Timer();
    QVERIFY(!Form1->Timer3->enabled());
    QVERIFY(!Form1->CrashBild->isVisible());
    QVERIFY(Form1->durchlauf);

    // Reset gives the next landing a first pass of its own.
    click(Form1->resetKnopf);
    QVERIFY(!Form1->durchlauf);
}

void TestSimWindow::safeLandingWithThrustAndParachute()
{
    startFrom(QStringLiteral("Mars"));
    // Low and fast, but slow enough to be caught: thrust has to bring 300 m/s below 100 before the
    // parachute can open.
    Form1->hoehe = 500;
    Form1->velocity = 300;
    click(Form1->treibstoffBox);
    QVERIFY(Form1->treibstoffBox->checked());
    Form1->Schubregulierung->setFocus();
    // Nine presses have to end at position 10, one position for each key from a start at 1.
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(Form1->Schubregulierung, Qt::Key_Right);
    QCOMPARE(Form1->Schubregulierung->position(), 10);

    click(Form1->startKnopf);
    // The button refuses the parachute at 100 m/s and above, see parachuteButton(), so the click
    // must wait for this.
    QTRY_VERIFY_WITH_TIMEOUT(Form1->velocity < 100, 5000);
    click(Form1->FallschirmKnopf);
    QVERIFY(Form1->fallschirm);
    QCOMPARE(Form1->Fallschirmlabel->caption(), QStringLiteral("Fallschirm ausgefahren"));
    QCOMPARE(Form1->Fallschirmlabel->fontColor(), vcl::clGreen);
    // Engine and parachute brake together down to 40 m/s; then the engine is switched off and the
    // parachute alone does the rest.
    QTRY_VERIFY_WITH_TIMEOUT(Form1->velocity < 40, 5000);
    click(Form1->treibstoffBox);
    QVERIFY(!Form1->treibstoffBox->checked());

    QTRY_COMPARE_WITH_TIMEOUT(Form1->Meldung->caption(), meldungSicher, 20000);
    QVERIFY(Form1->velocity <= 15);
    // The engine has burned fuel: 10000 is what a flight starts with.
    QVERIFY(Form1->treibstoff < 10000);
    // A safe landing has nothing to burn.
    QTRY_VERIFY_WITH_TIMEOUT(Form1->durchlauf, 7000);
    QVERIFY(!Form1->CrashBild->isVisible());
}

void TestSimWindow::fireballOnlyAfterACrash_data()
{
    QTest::addColumn<double>("velocity");
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<bool>("fireball");
    QTest::newRow("crash") << 80.0 << "" << true;
    QTest::newRow("safe landing") << 5.0 << "" << false;
    // The same 80 m/s as in the first row, but the console's command turns the touchdown into a
    // win, so nothing burns.
    QTest::newRow("win in the touchdown step") << 80.0 << "win" << false;
}

void TestSimWindow::fireballOnlyAfterACrash()
{
    QFETCH(double, velocity);
    QFETCH(QString, befehl);
    QFETCH(bool, fireball);
    startFrom(QStringLiteral("Mars"));
    // A step is 0.1 s long, so even the slow row covers about 0.5 m in it and reaches the ground
    // from 0.3 m in a single step.
    Form1->hoehe = 0.3;
    Form1->velocity = velocity;
    Form2->konsoleBefehl = befehl;
    Form1->Timer1->setEnabled(true);
    // The step is made by hand. Timer1 is switched on beforehand only to put the window in the
    // state of a running flight.
    berechnen();
    QVERIFY(Form1->Timer3->enabled());
    // The pass the after-landing timer makes five seconds later.
    Form1->Timer3Timer();
    QCOMPARE(Form1->CrashBild->isVisible(), fireball);
    // The animation is switched on in every row; only the visibility tells a crash from the other
    // landings.
    QVERIFY(Form1->CrashBild->animate());
    QVERIFY(Form1->durchlauf);
    QVERIFY(!Form1->Timer3->enabled());
    // Any later pass hides it.
    Form1->Timer3Timer();
    QVERIFY(!Form1->CrashBild->isVisible());
}

void TestSimWindow::stopThenStartResumes()
{
    startFrom(QStringLiteral("Merkur"));
    click(Form1->startKnopf);
    // Steps of 0.1 s pass this mark at the third one, so the flight is well under way when it is
    // stopped.
    QTRY_VERIFY(Form1->zeit >= 0.25);
    click(Form1->abbrechenKnopf);
    const double zeit = Form1->zeit, hoehe = Form1->hoehe, velocity = Form1->velocity;
    const QString hoeheText = Form1->ausgabeHoehe->caption();
    // Waiting keeps the event loop running, so a timer that had not been stopped would change the
    // values compared below.
    QTest::qWait(350);
    QCOMPARE(Form1->zeit, zeit);
    QCOMPARE(Form1->hoehe, hoehe);
    QCOMPARE(Form1->velocity, velocity);
    QCOMPARE(Form1->ausgabeHoehe->caption(), hoeheText);
    click(Form1->startKnopf);
    QTRY_VERIFY(Form1->zeit > zeit);
    // Each tick since the resume added Mercury's 0.37 m/s to the old speed.
    const double ticks = std::round((Form1->zeit - zeit) / 0.1);
    // Rounding removes the small error that adding 0.1 again and again leaves. A difference of 0.2
    // s gives 2 ticks, and the speed must then be 0.74 m/s higher.
    QVERIFY(ticks >= 1);
    QVERIFY(std::fabs(Form1->velocity - (velocity + 0.37 * ticks)) < 1e-9);
}

void TestSimWindow::resetDuringAFlight()
{
    startFrom(QStringLiteral("Venus"));
    // Slow enough for the parachute: two steps on Venus add about 1.8 m/s, which is still far
    // below the limit of 100.
    Form1->velocity = 50;
    click(Form1->startKnopf);
    QTRY_VERIFY(Form1->zeit > 0.15);
    click(Form1->FallschirmKnopf);
    QVERIFY(Form1->fallschirm);
    QCOMPARE(Form1->FallschirmNutzbarkeit->fontColor(), vcl::clGreen);
    click(Form1->resetKnopf);
    QCOMPARE(Form1->zeit, 0.0);
    QCOMPARE(Form1->hoehe, 50000.0);
    QCOMPARE(Form1->velocity, 1000.0);
    QCOMPARE(Form1->treibstoff, 10000.0);
    QVERIFY(!Form1->fallschirm);
    // Reset keeps the chosen body: this is still the gravity of Venus.
    QCOMPARE(Form1->g, 8.87);
    QCOMPARE(Form1->Fallschirmlabel->caption(), QStringLiteral("Fallschirm nicht ausgefahren"));
    QCOMPARE(Form1->Fallschirmlabel->fontColor(), vcl::clRed);
    QCOMPARE(Form1->FallschirmNutzbarkeit->caption(), QStringLiteral("Fallschirm nicht nutzbar"));
    QCOMPARE(Form1->FallschirmNutzbarkeit->fontColor(), vcl::clRed);
    QCOMPARE(Form1->ausgabeZeit->caption(), QStringLiteral("Zeit: 0,0 s"));
    // The flight goes on from the start values.
    QVERIFY(Form1->Timer1->enabled());
    QTRY_VERIFY(Form1->zeit > 0);
}

void TestSimWindow::resetWhileTheAfterLandingPassIsPending()
{
    // A crash whose fireball burns, then a second crash whose pass is pending.
    startFrom(QStringLiteral("Mars"));
    Form1->Timer1->setEnabled(true);
    Form1->hoehe = 0.3;
    Form1->velocity = 80;
    berechnen();
    Form1->Timer3Timer();
    QVERIFY(Form1->CrashBild->isVisible());
    click(Form1->startKnopf);
    // The height is still 0 from the first crash, so one step lands again. No pass has come since,
    // which is why the first fireball is still to be seen.
    berechnen();
    QCOMPARE(Form1->Meldung->caption(), meldungAbsturz);
    QVERIFY(Form1->Timer3->enabled());

    // Reset leaves the fireball and the pending pass alone...
    click(Form1->resetKnopf);
    QVERIFY(Form1->Timer3->enabled());
    QVERIFY(Form1->CrashBild->isVisible());
    // With durchlauf cleared, the pending pass will decide as a first one does, by whether a crash
    // stands, instead of simply hiding the picture.
    QVERIFY(!Form1->durchlauf);

    // ...and the pass, now a first one, finds no crash standing.
    Form1->Timer3Timer();
    QVERIFY(!Form1->Timer3->enabled());
    QVERIFY(Form1->durchlauf);
    QVERIFY(!Form1->CrashBild->isVisible());
}

void TestSimWindow::parachuteButton_data()
{
    QTest::addColumn<double>("velocity");
    QTest::addColumn<bool>("deploys");
    // The limit itself is excluded: 100 refuses and 99.99 opens. There is no lower limit, so a
    // craft at rest can open its parachute too.
    QTest::newRow("exactly 100 m/s") << 100.0 << false;
    QTest::newRow("just under 100 m/s") << 99.99 << true;
    QTest::newRow("after touchdown") << 0.0 << true;
    QTest::newRow("fast") << 1000.0 << false;
}

void TestSimWindow::parachuteButton()
{
    QFETCH(double, velocity);
    QFETCH(bool, deploys);
    startFrom(QStringLiteral("Mars"));
    // The start button is not pressed, so no step changes the speed before the click.
    Form1->velocity = velocity;
    click(Form1->FallschirmKnopf);
    QCOMPARE(Form1->fallschirm, deploys);
    QCOMPARE(Form1->Fallschirmlabel->caption(),
             deploys ? QStringLiteral("Fallschirm ausgefahren") : QStringLiteral("Fallschirm nicht ausgefahren"));
}

void TestSimWindow::startDuringTheAfterLandingPassKeepsItsTime()
{
    startFrom(QStringLiteral("Mond"));
    Form1->hoehe = 50;
    click(Form1->startKnopf);
    QTRY_VERIFY(Form1->Timer3->enabled());
    // Long enough that a restarted timer would show it.
    QTest::qWait(300);
    // Of the 300 ms waited, 250 must have gone from the timer; the other 50 allow for its
    // coarseness.
    const int remaining = Form1->Timer3->remainingTime();
    QVERIFY(remaining <= Form1->Timer3->interval() - 250);
    click(Form1->startKnopf);
    QTRY_VERIFY(!Form1->Timer1->enabled());
    QVERIFY(Form1->Timer3->enabled());
    // With five seconds to run, about 4700 ms are left after the wait. A second landing that
    // restarted the timer would bring that back up to nearly 5000, above the remembered value.
    QVERIFY2(Form1->Timer3->remainingTime() <= remaining, qPrintable(QString::number(Form1->Timer3->remainingTime())));
}

void TestSimWindow::closingHidesAndTheFlightGoesOn()
{
    startFrom(QStringLiteral("Mars"));
    click(Form1->startKnopf);
    QVERIFY(Form1->close());
    QVERIFY(!Form1->isVisible());
    // Closing only hides the window. Its timer still ticks, so the time read here has to grow.
    const double zeit = Form1->zeit;
    QTRY_VERIFY(Form1->zeit > zeit);
    QVERIFY(Form3->isVisible());
}

void TestSimWindow::bodyPictureOpensTheConsole()
{
    startFrom(QStringLiteral("Europa"));
    QVERIFY(!Form2->isVisible());
    // The picture peeks out from under the top edge; click its visible part.
    QTest::mouseClick(Form1->PlanetAnzeige, Qt::LeftButton, {}, QPoint(50, 50));
    QVERIFY(Form2->isVisible());
}

void TestSimWindow::lamps_data()
{
    QTest::addColumn<double>("velocity");
    QTest::addColumn<bool>("low");
    QTest::addColumn<bool>("high");
    // The low lamp is lit at 0 and below, the high one from 100 on, and between them both are
    // dark. The rows stand on either side of each limit.
    QTest::newRow("climbing") << -5.0 << true << false;
    QTest::newRow("standing still") << 0.0 << true << false;
    QTest::newRow("slow") << 0.5 << false << false;
    QTest::newRow("just under 100 m/s") << 99.9 << false << false;
    QTest::newRow("100 m/s") << 100.0 << false << true;
    QTest::newRow("beyond the scale") << 1500.0 << false << true;
}

void TestSimWindow::lamps()
{
    QFETCH(double, velocity);
    QFETCH(bool, low);
    QFETCH(bool, high);
    Form1->velocity = velocity;
    // Refreshes the display without a step, so gravity cannot move the speed off the value under
    // test.
    ausgeben();
    QCOMPARE(Form1->GeschwindigkeitAnzeige->lowLampLit(), low);
    QCOMPARE(Form1->GeschwindigkeitAnzeige->highLampLit(), high);
}

QTEST_MAIN(TestSimWindow)
#include "tst_simwindow.moc"

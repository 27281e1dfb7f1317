// Training never runs dry and never sets a best; the read-out says the tank
// is endless; the prediction tells the speed the lander then touches down
// with if the controls are left alone, and L says it; Stop and Start pause
// the flight and resume it unchanged.
#include "Bestwerte.h"
#include "accessibilityrecorder.h"
#include "waysupport.h"

#include <QtTest>

using testsupport::choose;
using testsupport::GameWindows;
using waysupport::in;

class TestTraining : public QObject {
    Q_OBJECT
private slots:
    void init() { m_ablage.clear(); }

    void neverRunsDry();
    void neverSetsABest();
    void predictionComesTrue_data();
    void predictionComesTrue();
    void keySaysThePrediction_data();
    void keySaysThePrediction();
    void pausesAndResumes();

private:
    waysupport::Ablage m_ablage;
};

void TestTraining::neverRunsDry()
{
    GameWindows spiel(in(Spielart::Uebung));
    choose(QStringLiteral("Kepler-452b"));
    Form3->Button2Click();
    QVERIFY(Form1->regeln.tankUnbegrenzt);
    QCOMPARE(Form1->ausgabeTreibstoff->caption(), QStringLiteral("Treibstoff: unbegrenzt"));
    // Full throttle empties a real tank in 50 steps; here it burns on.
    Form1->treibstoffBox->setChecked(true);
    Form1->Schubregulierung->setPosition(lander::schubMax);
    for (int i = 0; i < 2000; ++i) {
        Form1->Timer1Timer();
        QVERIFY2(Form1->letzterSchritt().gebrannt, qPrintable(QString::number(i)));
    }
    QCOMPARE(Form1->treibstoff, lander::vollerTank);
    QCOMPARE(Form1->ausgabeTreibstoff->caption(), QStringLiteral("Treibstoff: unbegrenzt"));
    QCOMPARE(Form1->ProzentText->caption(), QStringLiteral("100 %"));
    QCOMPARE(Form1->TreibstoffAnzeige->position(), 10000);
    // Braking all the way from 1000 m/s, it climbs.
    QVERIFY(Form1->velocity < -40000);
}

void TestTraining::neverSetsABest()
{
    auto spiel = std::make_unique<GameWindows>(in(Spielart::Uebung));
    choose(QStringLiteral("Mars"));
    waysupport::sicherLanden();
    QCOMPARE(Form4->auswertung().urteil, Auswertung::Urteil::Sicher);
    QCOMPARE(Form4->ausgabeBestwert->caption(), QStringLiteral("Übungsflug: zählt nicht als Bestwert."));
    QCOMPARE(Form4->caption(), QStringLiteral("Flugbericht – Übung"));
    QCOMPARE(Form4->Kennzahlen->cell(TForm4::Note, 2), QString());
    // Nothing is kept anywhere but the way last chosen.
    QCOMPARE(settings::open()->allKeys(), QStringList());

    // The same landing in the free flight does count.
    spiel.reset();
    spiel = std::make_unique<GameWindows>(in(Spielart::Frei));
    choose(QStringLiteral("Mars"));
    waysupport::sicherLanden();
    QCOMPARE(Form4->ausgabeBestwert->caption(), QStringLiteral("Neuer Bestwert auf Mars!"));
    QVERIFY(bestwertLesen(QStringLiteral("Mars")));
}

void TestTraining::predictionComesTrue_data()
{
    QTest::addColumn<QString>("koerper");
    QTest::addColumn<int>("fallen");   // steps with the engine off
    QTest::addColumn<int>("bremsen");  // then steps at full throttle
    QTest::addColumn<bool>("schirm");  // then the parachute
    QTest::addColumn<bool>("duese");   // the controls left so
    QTest::addColumn<int>("schub");
    QTest::newRow("the Moon, falling from the start") << "Mond" << 0 << 0 << false << false << 1;
    QTest::newRow("Merkur, braking too late") << "Merkur" << 440 << 0 << false << true << 20;
    QTest::newRow("Europa, braking gently low down") << "Europa" << 440 << 0 << false << true << 2;
    QTest::newRow("Mars, under the parachute") << "Mars" << 330 << 44 << true << false << 1;
    QTest::newRow("Kepler-452b, braking high up: it climbs") << "Kepler-452b" << 10 << 0 << false << true << 20;
}

void TestTraining::predictionComesTrue()
{
    QFETCH(QString, koerper);
    QFETCH(int, fallen);
    QFETCH(int, bremsen);
    QFETCH(bool, schirm);
    QFETCH(bool, duese);
    QFETCH(int, schub);
    GameWindows spiel(in(Spielart::Uebung));
    choose(koerper);
    Form3->Button2Click();
    QVERIFY(Form1->ausgabeVorhersage->isVisibleTo(Form1));
    for (int i = 0; i < fallen; ++i)
        Form1->Timer1Timer();
    Form1->treibstoffBox->setChecked(true);
    Form1->Schubregulierung->setPosition(lander::schubMax);
    for (int i = 0; i < bremsen; ++i)
        Form1->Timer1Timer();
    if (schirm) {
        Form1->FallschirmKnopfClick();
        QVERIFY(Form1->fallschirm);
    }
    Form1->treibstoffBox->setChecked(duese);
    Form1->Schubregulierung->setPosition(schub);
    QVERIFY(!Form1->letzterSchritt().aufgesetzt);
    // Told before the next step, from the controls as they now stand.
    const QString vorhersage = Form1->ausgabeVorhersage->caption();
    // Long enough for each of these to come down, if it does.
    for (int i = 0; i < 20000 && !Form1->letzterSchritt().aufgesetzt; ++i)
        Form1->Timer1Timer();
    if (Form1->letzterSchritt().aufgesetzt)
        QCOMPARE(vorhersage, QStringLiteral("Vorhersage am Boden: ")
                                 + vcl::FormatFloat(musterGeschwindigkeit, Form1->velocity) + QStringLiteral(" m/s"));
    else
        QCOMPARE(vorhersage, QStringLiteral("Vorhersage am Boden: kein Aufsetzen"));
}

void TestTraining::keySaysThePrediction_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("gesagt");
    QTest::newRow("in training") << int(Spielart::Uebung) << true;
    QTest::newRow("not in the free flight") << int(Spielart::Frei) << false;
    QTest::newRow("not in the campaign") << int(Spielart::Laufbahn) << false;
}

void TestTraining::keySaysThePrediction()
{
    QFETCH(int, art);
    QFETCH(bool, gesagt);
    GameWindows spiel(in(Spielart(art)));
    choose(QStringLiteral("Mars"));
    QTest::mouseClick(Form3->Button2, Qt::LeftButton);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->Timer1Timer();
    testsupport::AccessibilityRecorder recorder;
    QTest::keyClick(Form1->resetKnopf, Qt::Key_L);
    QCOMPARE(recorder.announcements, gesagt ? QStringList{Form1->ausgabeVorhersage->caption()} : QStringList());
    if (gesagt)
        QVERIFY(Form1->ausgabeVorhersage->caption().startsWith(QStringLiteral("Vorhersage am Boden: ")));
}

void TestTraining::pausesAndResumes()
{
    GameWindows spiel(in(Spielart::Uebung));
    choose(QStringLiteral("Venus"));
    QTest::mouseClick(Form3->Button2, Qt::LeftButton);
    QTest::mouseClick(Form1->startKnopf, Qt::LeftButton);
    QVERIFY(Form1->Timer1->enabled());
    QTRY_VERIFY(Form1->zeit > 0.25);
    QTest::mouseClick(Form1->abbrechenKnopf, Qt::LeftButton);
    const lander::Zustand angehalten = *Form1;
    QTest::qWait(350);
    QCOMPARE(Form1->zeit, angehalten.zeit);
    QCOMPARE(Form1->hoehe, angehalten.hoehe);
    // Resumed, it goes on from where it stood, step by step as unpaused.
    QTest::mouseClick(Form1->startKnopf, Qt::LeftButton);
    QTRY_VERIFY(Form1->zeit > angehalten.zeit);
    QTest::mouseClick(Form1->abbrechenKnopf, Qt::LeftButton);
    lander::Zustand kopflos = angehalten;
    lander::Steuer steuer;
    while (kopflos.zeit < Form1->zeit)
        lander::schritt(kopflos, steuer, Form1->regeln);
    QCOMPARE(Form1->hoehe, kopflos.hoehe);
    QCOMPARE(Form1->velocity, kopflos.velocity);
}

QTEST_MAIN(TestTraining)
#include "tst_training.moc"

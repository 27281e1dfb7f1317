// The campaign runs through the seven bodies in the order their physics
// gives, as the help explains it, each stage under a tighter safe speed and
// each one winnable; a stage won opens the next, a locked one does not
// start, the progress survives a restart and the menu's reset forgets it.
#include "Bestwerte.h"
#include "Laufbahn.h"
#include "waysupport.h"

#include <QtTest>

#include <QRegularExpression>

using testsupport::choose;
using testsupport::GameWindows;
using waysupport::in;

class TestCampaign : public QObject {
    Q_OBJECT
private slots:
    void init() { m_ablage.clear(); }

    void orderAsTheHelpExplains();
    void orderFromThePhysics();
    void everyStageCanBeWon_data();
    void everyStageCanBeWon();
    void unlocksInOrderAndSurvivesARestart();
    void resetFromTheMenu_data();
    void resetFromTheMenu();

private:
    waysupport::Ablage m_ablage;
};

void TestCampaign::orderAsTheHelpExplains()
{
    QFile file(QStringLiteral(KRATERFAHRT_SOURCE_DIR "/data/Programmhilfe.md"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString hilfe = QString::fromUtf8(file.readAll());
    static const QRegularExpression zeile(QStringLiteral("^\\| (\\d) \\| ([^|]+) \\| (\\d+) m/s \\| (ja|nein) \\| "
                                                         "(-?[0-9.]+) l \\|$"),
                                          QRegularExpression::MultilineOption);
    QStringList tabelle, code;
    for (auto it = zeile.globalMatch(hilfe); it.hasNext();)
        tabelle << it.next().captured(0);
    for (int i = 0; i < stufenAnzahl; ++i) {
        const Stufe& s = laufbahn()[std::size_t(i)];
        code << QStringLiteral("| %1 | %2 | %3 m/s | %4 | %5 l |")
                    .arg(i + 1)
                    .arg(s.koerper->name, vcl::FormatFloat(QStringLiteral("0"), s.grenze),
                         s.koerper->fallschirmKnopf ? QStringLiteral("ja") : QStringLiteral("nein"),
                         vcl::FormatFloat(QStringLiteral("#,##0"), s.reserve, vcl::TFormatSettings::german()));
    }
    QCOMPARE(tabelle, code);
}

void TestCampaign::orderFromThePhysics()
{
    // Every body once; the safe speed from the free flight's down to 5 m/s,
    // tighter at every stage.
    QSet<const Himmelskoerper*> koerper;
    for (int i = 0; i < stufenAnzahl; ++i) {
        const Stufe& s = laufbahn()[std::size_t(i)];
        koerper << s.koerper;
        QVERIFY(i == 0 || s.grenze < laufbahn()[std::size_t(i - 1)].grenze);
    }
    QCOMPARE(koerper.size(), stufenAnzahl);
    QCOMPARE(laufbahn().front().grenze, lander::sichereGeschwindigkeit);
    QCOMPARE(laufbahn().back().grenze, 5.0);
    // Where the tank can brake late, it leaves a reserve of some 1000 l;
    // where it cannot, it lacks hundreds. With 8 1/3 l a m/s, the tank
    // brakes 1200 m/s: the lighter bodies add less than that in a fall.
    for (const Stufe& s : laufbahn())
        QVERIFY2(s.reserve > 900 || s.reserve < -300, qPrintable(s.koerper->name));
    // The groups in their order: reserve and parachute, reserve, none.
    const auto gruppe = [](const Stufe& s) { return s.reserve < 0 ? 2 : s.koerper->fallschirmKnopf ? 0 : 1; };
    for (int i = 1; i < stufenAnzahl; ++i) {
        const Stufe &vorher = laufbahn()[std::size_t(i - 1)], &s = laufbahn()[std::size_t(i)];
        QVERIFY2(gruppe(vorher) < gruppe(s) || (gruppe(vorher) == gruppe(s) && vorher.reserve >= s.reserve),
                 qPrintable(vorher.koerper->name + u' ' + s.koerper->name));
    }
    // The heavier a body, the less a late braking leaves.
    for (const Stufe& a : laufbahn())
        for (const Stufe& b : laufbahn())
            if (a.koerper->fallschirmKnopf == b.koerper->fallschirmKnopf && a.koerper->g < b.koerper->g)
                QVERIFY2(a.reserve > b.reserve, qPrintable(a.koerper->name + u' ' + b.koerper->name));
}

void TestCampaign::everyStageCanBeWon_data()
{
    QTest::addColumn<int>("stufe");
    for (int i = 0; i < stufenAnzahl; ++i)
        QTest::newRow(qPrintable(laufbahn()[std::size_t(i)].koerper->name)) << i;
}

void TestCampaign::everyStageCanBeWon()
{
    QFETCH(int, stufe);
    const Stufe& s = laufbahn()[std::size_t(stufe)];
    const lander::Regeln regeln = stufenRegeln(stufe);
    QCOMPARE(regeln.sicher, s.grenze);
    // The free flight's start.
    QCOMPARE(regeln.hoehe, lander::startHoehe);
    QCOMPARE(regeln.geschwindigkeit, lander::startGeschwindigkeit);
    QCOMPARE(regeln.treibstoff, lander::vollerTank);
    lander::Zustand start;
    start.g = s.koerper->g;
    start.startwerteLaden(regeln);
    const auto plan = pilot::landung(start, regeln, s.koerper->fallschirmKnopf);
    QVERIFY(plan);
    const pilot::Flug ende = pilot::nachfliegen(start, plan->eingaben, regeln);
    QVERIFY(ende.gelandet && ende.sicher);
    QVERIFY2(ende.ende.velocity <= s.grenze, QByteArray::number(ende.ende.velocity));
}

void TestCampaign::unlocksInOrderAndSurvivesARestart()
{
    auto spiel = std::make_unique<GameWindows>(in(Spielart::Laufbahn));
    const QString erste = laufbahn()[0].koerper->name, zweite = laufbahn()[1].koerper->name;
    // The campaign begins on its first stage.
    QCOMPARE(Form3->PlanetenAuswahl->text(), erste);
    QCOMPARE(Form3->SpielartText->caption(), QStringLiteral("Laufbahn: 0 von 7 Stufen geschafft"));
    // The second is locked: Starten says so and opens nothing.
    choose(zweite);
    Form3->Button2Click();
    QCOMPARE(Form3->ProblemAusgabe->caption(), QStringLiteral("Stufe 2 ist noch gesperrt."));
    QVERIFY(!Form1->isVisible());

    // A crash on the first wins nothing.
    choose(erste);
    Form3->Button2Click();
    QVERIFY(Form1->isVisible());
    QCOMPARE(Form1->regeln.sicher, 15.0);
    waysupport::fallen();
    QCOMPARE(laufbahnGeschafft(), 0);
    QVERIFY2(Form4->ausgabeSpielart->caption().endsWith(QStringLiteral("nicht geschafft.")),
             qPrintable(Form4->ausgabeSpielart->caption()));
    QCOMPARE(Form4->ausgabeWeiter->caption(), QStringLiteral("Noch einmal: Stufe 1: Mars, sicher bis 15 m/s"));

    // A safe landing wins it, and the menu names the next; the body stays,
    // as the flight window still shows that landing.
    waysupport::sicherLanden();
    QCOMPARE(laufbahnGeschafft(), 1);
    QCOMPARE(Form4->ausgabeWeiter->caption(), QStringLiteral("Als Nächstes: Stufe 2: Merkur, sicher bis 13 m/s"));
    QCOMPARE(Form4->caption(), QStringLiteral("Flugbericht – Laufbahn"));
    QCOMPARE(Form1->caption(), erste + QStringLiteral("-landungssimulation – Laufbahn, Stufe 1 von 7"));
    QCOMPARE(Form3->PlanetenAuswahl->text(), erste);
    QCOMPARE(Form3->SpielartHinweis->caption(), QStringLiteral("Stufe 1 geschafft – weiter: Stufe 2, Merkur"));

    // After a restart, where it was left.
    spiel.reset();
    spiel = std::make_unique<GameWindows>(in(Spielart::Laufbahn));
    QCOMPARE(laufbahnGeschafft(), 1);
    QCOMPARE(Form3->PlanetenAuswahl->text(), zweite);
    QCOMPARE(Form3->SpielartText->caption(), QStringLiteral("Laufbahn: 1 von 7 Stufen geschafft"));
    Form3->Button2Click();
    QVERIFY(Form1->isVisible());
    QCOMPARE(Form1->regeln.sicher, laufbahn()[1].grenze);
    QCOMPARE(Form1->caption(), zweite + QStringLiteral("-landungssimulation – Laufbahn, Stufe 2 von 7"));
    // A stage won can be flown again; the third stays locked.
    choose(erste);
    Form3->Button2Click();
    QCOMPARE(Form1->regeln.sicher, 15.0);
    choose(laufbahn()[2].koerper->name);
    Form3->Button2Click();
    QCOMPARE(Form3->ProblemAusgabe->caption(), QStringLiteral("Stufe 3 ist noch gesperrt."));
}

void TestCampaign::resetFromTheMenu_data()
{
    QTest::addColumn<bool>("ja");
    QTest::newRow("yes forgets the stages") << true;
    QTest::newRow("no keeps them") << false;
}

void TestCampaign::resetFromTheMenu()
{
    QFETCH(bool, ja);
    laufbahnGewonnen(0);
    laufbahnGewonnen(1);
    GameWindows spiel(in(Spielart::Laufbahn));
    QVERIFY(Form3->LaufbahnKnopf->isVisibleTo(Form3));
    QCOMPARE(Form3->PlanetenAuswahl->text(), laufbahn()[2].koerper->name);
    waysupport::Antwort antwort(ja ? QMessageBox::Yes : QMessageBox::No);
    QTest::mouseClick(Form3->LaufbahnKnopf, Qt::LeftButton);
    QCOMPARE(antwort.fragen.size(), 1);
    QCOMPARE(laufbahnGeschafft(), ja ? 0 : 2);
    QCOMPARE(Form3->PlanetenAuswahl->text(), laufbahn()[ja ? 0 : 2].koerper->name);
    QCOMPARE(Form3->SpielartText->caption(), QStringLiteral("Laufbahn: %1 von 7 Stufen geschafft").arg(ja ? 0 : 2));
}

QTEST_MAIN(TestCampaign)
#include "tst_campaign.moc"

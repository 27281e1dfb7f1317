// The menu's choice of how to play: it sits beside the sound box without
// touching a described element and comes after them in the tab order; it is
// remembered, but not what the command line asked for; going back to the
// free flight gives the free flight. The flight window's title and the
// report say the way flown; bests are kept per way; the day's first flight
// is its result, to copy; a damaged store costs only what is wrong in it.
#include "Bestwerte.h"
#include "Laufbahn.h"
#include "Spielstand.h"
#include "accessibilityrecorder.h"
#include "waysupport.h"

#include <QtTest>

#include <QClipboard>

using testsupport::choose;
using testsupport::GameWindows;
using waysupport::in;

namespace {

// Reads the clock at each call: on the 10th, vorTagen(2) is the 8th. The tests of the daily task
// mostly use past days, because a day still ahead is not counted.
QDate vorTagen(int tage)
{
    return QDate::currentDate().addDays(-tage);
}

}  // namespace

// Each test builds the game's windows, works them through the global form pointers and reads the
// result from captions, from the forms' fields or from the store. Where a test restarts the game,
// the store is what carries over from one to the next.
class TestModes : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row, so no row sees the bests,
    // progress or remembered way of the one before. dayAheadOrElsewhereCountsNot() relies on it
    // when it expects a store without a single key.
    void init() { m_ablage.clear(); }

    void menuLayout_data();
    void menuLayout();
    void screenReaderHearsWhatTheWayAsks();
    void rememberedButNotFromTheCommandLine();
    void backToTheFreeFlight();
    void titleAndReportSayTheWay_data();
    void titleAndReportSayTheWay();
    void bestsPerWay();
    void dayCountsItsFirstFlight();
    void dayAheadOrElsewhereCountsNot();
    void damagedStore_data();
    void damagedStore();

private:
    // Lives as long as the test object, so it is there before the first game of a test is built
    // and after the last one is gone.
    waysupport::Ablage m_ablage;
};

// One row for each entry of spielarten(), so a way added there is laid out and checked too. The
// enum travels as an int, and the test casts it back.
void TestModes::menuLayout_data()
{
    QTest::addColumn<int>("art");
    for (const SpielartEintrag& e : spielarten())
        QTest::newRow(e.kennung) << int(e.art);
}

void TestModes::menuLayout()
{
    QFETCH(int, art);
    laufbahnGewonnen(4);  // the longest words of the campaign's stages
    GameWindows spiel(in(Spielart(art)));
    // The window has to be shown before the layout is judged: isVisible() is false for every child
    // of a window that is not shown, and the campaign's button would then drop out of the checks
    // below.
    Form3->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    QCOMPARE(Form3->SpielartAuswahl->geometry(), QRect(668, 338, 108, 22));
    // The list's index is the enum's value. The other tests build on this when they pass
    // int(Spielart::...) to setCurrentIndex().
    QCOMPARE(Form3->SpielartAuswahl->currentIndex(), art);
    QStringList namen;
    for (int i = 0; i < Form3->SpielartAuswahl->count(); ++i)
        namen << Form3->SpielartAuswahl->itemText(i);
    QCOMPARE(namen, (QStringList{"Freier Flug", "Übung", "Laufbahn", "Tagesaufgabe"}));
    QCOMPARE(Form3->SpielartAuswahl->accessibleName(), QStringLiteral("Spielart"));

    // Each described element where its layout puts it, none of the new
    // ones over it, all of them inside the window.
    const QList<QWidget*> beschrieben = {Form3->Image2,  Form3->Image3,  Form3->Label1,  Form3->Label2,
                                         Form3->Button1, Form3->Button2, Form3->Button3, Form3->PlanetenAuswahl,
                                         Form3->Button4, Form3->TonBox};
    // The campaign's button joins this list only while it is visible, since a hidden widget covers
    // nothing.
    QList<QWidget*> neu = {Form3->SpielartAuswahl, Form3->SpielartText, Form3->SpielartHinweis, Form3->SpeicherHinweis};
    if (Form3->LaufbahnKnopf->isVisible())
        neu << Form3->LaufbahnKnopf;
    // Where Starten's messages go, with the longest of them.
    QWidget* meldung = Form3->ProblemAusgabe;
    Form3->ProblemAusgabe->setCaption(QStringLiteral("Kein gültiger Planet ausgewählt!"));
    // The two labels are left out of the exact comparison with the layout, but they still count in
    // the overlap check below.
    for (QWidget* w : beschrieben)
        if (w != Form3->Label1 && w != Form3->Label2)
            QCOMPARE(w->geometry(), testsupport::layoutRect(QStringLiteral("Unit3"), w->objectName()));
    // The window's rectangle starts at (0, 0) because the geometry of a child is given relative to
    // its parent. std::as_const keeps the loop from detaching the list.
    for (QWidget* n : std::as_const(neu)) {
        QVERIFY2(QRect(QPoint(), Form3->size()).contains(n->geometry()), qPrintable(n->objectName()));
        for (QWidget* b : beschrieben + QList<QWidget*>{meldung})
            QVERIFY2(!n->geometry().intersects(b->geometry()), qPrintable(n->objectName() + u' ' + b->objectName()));
    }
    // After the described controls and the sound box in the tab order.
    QList<QWidget*> kette = {Form3->Button1, Form3->Button2, Form3->Button3,        Form3->PlanetenAuswahl,
                             Form3->Button4, Form3->TonBox,  Form3->SpielartAuswahl};
    if (Form3->LaufbahnKnopf->isVisible())
        kette << Form3->LaufbahnKnopf;
    // The same list names the widgets to look at and gives the order expected of them.
    QCOMPARE(testsupport::focusOrder(kette), kette);
}

// The announcements are compared as one whole list: two choices must give two announcements in
// this order, and a third or a doubled one fails as well.
void TestModes::screenReaderHearsWhatTheWayAsks()
{
    GameWindows spiel(in(Spielart::Frei, vorTagen(1)));
    // Made after the windows, so that nothing announced while they were being built gets into the
    // list.
    testsupport::AccessibilityRecorder recorder;
    Form3->SpielartAuswahl->setCurrentIndex(int(Spielart::Laufbahn));
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it by hand after each change of the index.
    emit Form3->SpielartAuswahl->activated(int(Spielart::Laufbahn));
    Form3->SpielartAuswahl->setCurrentIndex(int(Spielart::Tagesaufgabe));
    emit Form3->SpielartAuswahl->activated(int(Spielart::Tagesaufgabe));
    QCOMPARE(recorder.announcements,
             (QStringList{QStringLiteral("Stufe 1: Mars, sicher bis 15 m/s"), aufgabeText(tagesaufgabe(vorTagen(1)))}));
}

// Each restart destroys the old game first and then builds the new one. Assigning the result of
// make_unique directly would build the second game while the first was still alive.
void TestModes::rememberedButNotFromTheCommandLine()
{
    // in() asks for a way as the command line does, while Spiel::Teile{.ton = false} names none
    // and leaves the game to what it remembers. This first run must therefore leave nothing
    // behind.
    auto spiel = std::make_unique<GameWindows>(in(Spielart::Frei));
    spiel.reset();
    // Nothing chosen yet: the free flight.
    spiel = std::make_unique<GameWindows>(Spiel::Teile{.ton = false});
    QCOMPARE(spiel->spiel().leitung().spielart(), Spielart::Frei);
    Form3->SpielartAuswahl->setCurrentIndex(int(Spielart::Uebung));
    emit Form3->SpielartAuswahl->activated(int(Spielart::Uebung));
    // The rules of the chosen way are ready in Form1 as soon as it is chosen, before Starten is
    // pressed.
    QVERIFY(Form1->regelnFuerStart.tankUnbegrenzt);
    spiel.reset();
    spiel = std::make_unique<GameWindows>(Spiel::Teile{.ton = false});
    QCOMPARE(spiel->spiel().leitung().spielart(), Spielart::Uebung);
    QCOMPARE(Form3->SpielartAuswahl->currentText(), QStringLiteral("Übung"));
    // --mode is for its run only.
    spiel.reset();
    // The campaign is asked for while the training is remembered. The run after it must come up
    // with the training again, so the request neither replaces nor clears the stored way.
    spiel = std::make_unique<GameWindows>(in(Spielart::Laufbahn));
    spiel.reset();
    spiel = std::make_unique<GameWindows>(Spiel::Teile{.ton = false});
    QCOMPARE(spiel->spiel().leitung().spielart(), Spielart::Uebung);
    // A way no game wrote is the free flight.
    spiel.reset();
    // Written while no game is alive, so that the next one meets the unknown word when it starts.
    settings::open()->setValue(QStringLiteral("Spielart"), QStringLiteral("heldenhaft"));
    spiel = std::make_unique<GameWindows>(Spiel::Teile{.ton = false});
    QCOMPARE(spiel->spiel().leitung().spielart(), Spielart::Frei);
}

void TestModes::backToTheFreeFlight()
{
    GameWindows spiel(in(Spielart::Frei));
    // Goes through every way and presses Starten in each, so that the rules, titles and labels of
    // the others have had their chance to stick before the free flight is chosen again.
    for (const SpielartEintrag& e : spielarten()) {
        Form3->SpielartAuswahl->setCurrentIndex(int(e.art));
        emit Form3->SpielartAuswahl->activated(int(e.art));
        Form3->Button2Click();
    }
    Form3->SpielartAuswahl->setCurrentIndex(int(Spielart::Frei));
    emit Form3->SpielartAuswahl->activated(int(Spielart::Frei));
    choose(QStringLiteral("Mars"));
    Form3->Button2Click();
    // Compares the whole set of rules, so a single one left over from another way, such as the
    // endless tank, is enough to fail.
    QVERIFY(Form1->regeln == lander::freierFlug);
    QCOMPARE(Form1->caption(), QStringLiteral("Mars-landungssimulation"));
    QCOMPARE(Form1->ausgabeTreibstoff->caption(), QStringLiteral("Treibstoff: 10.000 l"));
    // isHidden() asks whether the label itself was hidden. A plain !isVisible() would also hold
    // when only its window was not on the screen.
    QVERIFY(Form1->ausgabeVorhersage->isHidden());
    QVERIFY(Form1->ausgabeGrenze->isHidden());
    QCOMPARE(Form3->SpielartText->caption(), QString());
    QVERIFY(Form3->LaufbahnKnopf->isHidden());
    // Starten with nothing chosen says what it always said.
    Form3->PlanetenAuswahl->setCurrentIndex(-1);
    Form3->Button2Click();
    QCOMPARE(Form3->ProblemAusgabe->caption(), QStringLiteral("Kein gültiger Planet ausgewählt!"));
}

// The row for the daily task is computed, not written out: its body, date and limit change with
// the day. The test body must therefore ask for the same vorTagen(2), or title and limit would not
// match.
void TestModes::titleAndReportSayTheWay_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("bericht");
    QTest::addColumn<double>("grenze");
    const QString tag = datumText(vorTagen(2));
    QTest::newRow("free") << int(Spielart::Frei) << "Mars-landungssimulation"
                          << "Flugbericht" << 15.0;
    QTest::newRow("training") << int(Spielart::Uebung) << "Mars-landungssimulation – Übung"
                              << "Flugbericht – Übung" << 15.0;
    QTest::newRow("campaign") << int(Spielart::Laufbahn) << "Mars-landungssimulation – Laufbahn, Stufe 1 von 7"
                              << "Flugbericht – Laufbahn" << 15.0;
    const Tagesaufgabe a = tagesaufgabe(vorTagen(2));
    QTest::newRow("daily") << int(Spielart::Tagesaufgabe)
                           << a.koerper->name + QStringLiteral("-landungssimulation – Tagesaufgabe ") + tag
                           << QStringLiteral("Flugbericht – Tagesaufgabe ") + tag << a.regeln.sicher;
}

void TestModes::titleAndReportSayTheWay()
{
    QFETCH(int, art);
    QFETCH(QString, titel);
    QFETCH(QString, bericht);
    QFETCH(double, grenze);
    GameWindows spiel(in(Spielart(art), vorTagen(2)));
    // The daily task sets its own body, and Starten refuses any other, so Mars is chosen only in
    // the other ways.
    if (Spielart(art) != Spielart::Tagesaufgabe)
        choose(QStringLiteral("Mars"));
    waysupport::sicherLanden();
    QCOMPARE(Form1->caption(), titel);
    QCOMPARE(Form4->caption(), bericht);
    QCOMPARE(Form4->wertung().grenze, grenze);
    // isVisibleTo() tells whether the label would show if Form1 did, so it does not matter whether
    // Form1 is on the screen by now. A limit of 15 stays unsaid in the free flight and the
    // training, but the campaign shows it even for its first stage, where it is also 15.
    QCOMPARE(Form1->ausgabeGrenze->isVisibleTo(Form1), grenze != 15.0 || Spielart(art) == Spielart::Laufbahn);
}

void TestModes::bestsPerWay()
{
    auto spiel = std::make_unique<GameWindows>(in(Spielart::Frei));
    choose(QStringLiteral("Mars"));
    waysupport::sicherLanden();
    // Without a second argument this reads the free flight's store. The value is kept to be
    // compared after the campaign has landed on the same body.
    const std::optional<Bestwert> frei = bestwertLesen(QStringLiteral("Mars"));
    QVERIFY(frei);
    spiel.reset();
    // The campaign's first stage has no best of its own yet: the free
    // flight's counts for nothing there.
    spiel = std::make_unique<GameWindows>(in(Spielart::Laufbahn));
    // The campaign picks the body of its stage by itself. That it is Mars again is what makes the
    // test tell: both bests go under the same name and only the store keeps them apart.
    QCOMPARE(Form3->PlanetenAuswahl->text(), QStringLiteral("Mars"));
    waysupport::sicherLanden();
    QCOMPARE(Form4->ausgabeBestwert->caption(), QStringLiteral("Neuer Bestwert auf Mars!"));
    QVERIFY(bestwertLesen(QStringLiteral("Mars"), laufbahnBestwerte));
    // The free flight's best is as it was.
    const std::optional<Bestwert> danach = bestwertLesen(QStringLiteral("Mars"));
    QVERIFY(danach && danach->aufsetzen == frei->aufsetzen && danach->landezeit == frei->landezeit);
}

// The order of the flights is the point: a refused start, then a crash, then a safe landing. The
// crash stays the day's result through the landing and through the end of the game.
void TestModes::dayCountsItsFirstFlight()
{
    const QDate tag = vorTagen(3);
    const Tagesaufgabe a = tagesaufgabe(tag);
    auto spiel = std::make_unique<GameWindows>(in(Spielart::Tagesaufgabe, tag));
    QCOMPARE(Form3->PlanetenAuswahl->text(), a.koerper->name);
    QCOMPARE(Form3->SpielartHinweis->caption(), aufgabeText(a));
    // Another body is not the day's.
    const QString anderer = a.koerper->name == u"Mars" ? QStringLiteral("Venus") : QStringLiteral("Mars");
    choose(anderer);
    Form3->Button2Click();
    QCOMPARE(Form3->ProblemAusgabe->caption(), QStringLiteral("Ziel der Aufgabe: ") + a.koerper->name);
    choose(a.koerper->name);

    // The first flight, a crash, is the day's result.
    Form3->Button2Click();
    // Height, speed and fuel are compared right after Starten and before fallen(), because the
    // flight changes all three.
    QCOMPARE(Form1->hoehe, a.regeln.hoehe);
    QCOMPARE(Form1->velocity, a.regeln.geschwindigkeit);
    QCOMPARE(Form1->treibstoff, a.regeln.treibstoff);
    QCOMPARE(Form1->ausgabeGrenze->caption(),
             QStringLiteral("Sicher bis %1 m/s").arg(vcl::FormatFloat(QStringLiteral("0"), a.regeln.sicher)));
    waysupport::fallen();
    // The line is built now and kept as text: Form4->auswertung() speaks of the latest flight and
    // will tell of the safe landing further down.
    const QString absturz = ergebniszeile(a, Form4->auswertung());
    QVERIFY2(absturz.contains(QStringLiteral("abgestürzt")), qPrintable(absturz));
    QCOMPARE(Form4->ausgabeWeiter->caption(), absturz);
    QVERIFY(Form4->KopierenKnopf->isVisible());
    // Emptied first, so that text left on the clipboard cannot pass for a copy. The same is done
    // before Ctrl+C.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(Form4->KopierenKnopf, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), absturz);

    // A safe landing after it is a repeat: it counts for the day's best only.
    waysupport::sicherLanden();
    QCOMPARE(Form4->auswertung().urteil, Auswertung::Urteil::Sicher);
    // The report now judges a safe landing, yet the line to copy is still that of the crash.
    QCOMPARE(Form4->ausgabeWeiter->caption(), absturz);
    QVERIFY(Form4->ausgabeSpielart->caption().endsWith(QStringLiteral(" – Wiederholung")));
    QCOMPARE(Form4->ausgabeBestwert->caption(), QStringLiteral("Neuer Bestwert auf ") + a.koerper->name + u'!');
    QVERIFY(bestwertLesen(a.koerper->name, tagesAblage(tag)));
    // Ctrl+C in the report copies the same line.
    Form4->show();
    // A key reaches the report's shortcut only when its window is active, so the test waits for
    // that before it sends Ctrl+C.
    QVERIFY(QTest::qWaitForWindowActive(Form4));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Form4, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), absturz);

    // The game is ended before the store is read, so the result has to be there without any window
    // holding it.
    spiel.reset();
    QCOMPARE(tagesergebnis(tag), std::optional(absturz));
}

// Tomorrow's task can be flown and is judged as usual, but leaves no trace: no result to copy, no
// best and no remembered way.
void TestModes::dayAheadOrElsewhereCountsNot()
{
    const QDate morgen = QDate::currentDate().addDays(1);
    GameWindows spiel(in(Spielart::Tagesaufgabe, morgen));
    waysupport::sicherLanden();
    // Makes sure the landing was safe, so that the missing best comes from the date and not from a
    // crash.
    QCOMPARE(Form4->auswertung().urteil, Auswertung::Urteil::Sicher);
    QCOMPARE(Form4->ausgabeBestwert->caption(), QStringLiteral("Die Aufgabe eines künftigen Tages zählt noch nicht."));
    QVERIFY(!Form4->KopierenKnopf->isVisible());
    QVERIFY(!tagesergebnis(morgen));
    QCOMPARE(settings::open()->allKeys(), QStringList());
}

// Each row writes one damaged entry. No row touches the Moon's bests or the day five days back,
// which the test expects to survive.
void TestModes::damagedStore_data()
{
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("ablage");  // as the notice names it
    const QString gestern = QStringLiteral("Tagesaufgabe/") + datumText(vorTagen(1));
    QTest::newRow("progress that is no number") << "Laufbahn/Geschafft"
                                                << "viele"
                                                << "Laufbahn";
    // The campaign has 7 stages, so 8 is a proper number but one too many.
    QTest::newRow("more stages than there are") << "Laufbahn/Geschafft"
                                                << "8"
                                                << "Laufbahn";
    QTest::newRow("a stage's best half there") << "Laufbahn/Bestwerte/Mars/Note"
                                               << "1"
                                               << "Laufbahn";
    // 99 m/s is far over the 15 m/s up to which a landing in the free flight is safe, and it is
    // also the only field written for Venus.
    QTest::newRow("a free best no landing leaves") << "Bestwerte/Venus/Aufsetzen"
                                                   << "99"
                                                   << "Bestwerte";
    // Two days ahead, not one, so that the day is still to come even if midnight passes during the
    // run.
    QTest::newRow("a day ahead of the clock")
        << QStringLiteral("Tagesaufgabe/%1/Ergebnis").arg(datumText(QDate::currentDate().addDays(2)))
        << QStringLiteral("Kraterfahrt %1 · Mars · gelandet").arg(datumText(QDate::currentDate().addDays(2)))
        << "Tagesaufgaben";
    QTest::newRow("a day that is no date") << "Tagesaufgabe/gestern/Ergebnis"
                                           << "x"
                                           << "Tagesaufgaben";
    // The key is a proper day, yesterday. Only the date inside the line disagrees with it.
    QTest::newRow("another day's line") << gestern + QStringLiteral("/Ergebnis")
                                        << "Kraterfahrt 1999-01-01 · Mars · gelandet"
                                        << "Tagesaufgaben";
}

void TestModes::damagedStore()
{
    QFETCH(QString, schluessel);
    QFETCH(QString, wert);
    QFETCH(QString, ablage);
    // What is sound in every store.
    Auswertung gut;
    gut.urteil = Auswertung::Urteil::Sicher;
    gut.aufsetzen = 1.5;
    gut.uebrig = 6000;
    gut.landezeit = 90;
    // Worked out from the two values above, so that the sound best agrees with itself.
    gut.note = note(gut.aufsetzen, gut.uebrig);
    QVERIFY(bestwertMelden(QStringLiteral("Mond"), gut));
    QVERIFY(bestwertMelden(QStringLiteral("Mond"), gut, laufbahnBestwerte));
    laufbahnGewonnen(0);
    // The line carries the same date as the day it is reported for, unlike the line in the last
    // data row.
    const QString zeile = QStringLiteral("Kraterfahrt %1 · Mond · gelandet mit 1,5 m/s").arg(datumText(vorTagen(5)));
    QVERIFY(tagesergebnisMelden(vorTagen(5), zeile));
    // Written last, so that in the two rows for Laufbahn/Geschafft it replaces the progress just
    // made.
    settings::open()->setValue(schluessel, wert);

    auto spiel = std::make_unique<GameWindows>(in(Spielart::Laufbahn));
    QCOMPARE(Form3->SpeicherHinweis->caption(), QStringLiteral("Beschädigter Spielstand verworfen: ") + ablage);
    // The damaged entry is taken out of the store, not merely passed over, which is why the second
    // start below has nothing to say.
    QVERIFY(!settings::open()->contains(schluessel));
    QVERIFY(bestwertLesen(QStringLiteral("Mond")));
    QVERIFY(bestwertLesen(QStringLiteral("Mond"), laufbahnBestwerte));
    QCOMPARE(tagesergebnis(vorTagen(5)), std::optional(zeile));
    // Winning stage 0 counts as one stage done. That progress is lost only where the damaged entry
    // was the progress itself; a broken best in the campaign leaves it at 1.
    QCOMPARE(laufbahnGeschafft(), schluessel == u"Laufbahn/Geschafft" ? 0 : 1);
    // The game plays on.
    Form3->Button2Click();
    QVERIFY(Form1->isVisible());
    // Said once: the store is sound now.
    spiel.reset();
    spiel = std::make_unique<GameWindows>(in(Spielart::Laufbahn));
    QCOMPARE(Form3->SpeicherHinweis->caption(), QString());
}

// The forms and the clipboard need a full QApplication, which QTEST_MAIN creates for widget tests.
QTEST_MAIN(TestModes)
#include "tst_modes.moc"

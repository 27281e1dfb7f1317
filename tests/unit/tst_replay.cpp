// The best landing on a body is kept with its inputs, small, in the real
// settings file; "Wiederholung" in the report (or W) flies it again in the
// flight window at the speed chosen and ends with the same figures, bit for
// bit, also after a restart; a stored replay that no longer flies its best
// is refused with its message, heard too, and costs nothing else.
#include "Bestwerte.h"
#include "Pilot.h"
#include "Settings.h"
#include "Vorfuehrung.h"
#include "Wiederholung.h"
#include "accessibilityrecorder.h"
#include "testsupport.h"
#include "vcl/Format.h"
#include "vcl/os/ScreenReader.h"

#include <QTemporaryDir>
#include <QtTest>

using testsupport::AccessibilityRecorder;
using testsupport::GameWindows;

namespace {

// Every figure of the report, to the last bit: 17 digits tell doubles apart.
QByteArray zahlen(const Auswertung& a)
{
    QByteArray text;
    for (const double x : {a.landezeit, a.aufsetzen, a.hoechstens, a.verbraucht, a.uebrig, a.fallschirmZeit})
        text += QByteArray::number(x, 'g', 17) + ' ';
    return text + QByteArray::number(a.zuendungen) + ' ' + QByteArray::number(a.note) + ' '
         + QByteArray::number(int(a.urteil)) + (a.konsole ? " console" : "");
}

// A player who flies as the pilot would, by the flight window's controls,
// on the body from the free flight's start, to the report.
void wieDerPilotFliegen(const Himmelskoerper& k)
{
    testsupport::choose(k.name);
    Form3->Button2Click();
    QVERIFY(testsupport::flyAsThePilot(k.fallschirmKnopf));
    Form1->Timer3Timer();
}

// A landing too hard to be anyone's best, to bring the report up.
void abstuerzen(const QString& koerper)
{
    testsupport::choose(koerper);
    Form3->Button2Click();
    Form1->hoehe = 0.1;
    Form1->startKnopfClick();
    Form1->Timer1Timer();
    Form1->Timer3Timer();
}

int fliegen()
{
    int i = 0;
    for (; Form1->Timer1->enabled() && i < 100000; ++i)
        Form1->Timer1Timer();
    return i;
}

QString gespeichert(const QString& koerper)
{
    return settings::open()->value(freieBestwerte + u'/' + koerper + QStringLiteral("/Wiederholung")).toString();
}

void speichern(const QString& koerper, const QByteArray& text)
{
    settings::open()->setValue(freieBestwerte + u'/' + koerper + QStringLiteral("/Wiederholung"),
                               QString::fromLatin1(text));
}

// The stored replay, decoded, changed and stored again.
QByteArray geaendert(const QString& koerper, const std::function<void(Wiederholung&)>& aendern)
{
    std::optional<Wiederholung> w = wiederholung::dekodieren(gespeichert(koerper).toLatin1());
    if (!w)
        return {};
    aendern(*w);
    return wiederholung::kodieren(*w);
}

}  // namespace

class TestReplay : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void reproducesAfterARestart_data();
    void reproducesAfterARestart();
    void damagedIsRefused_data();
    void damagedIsRefused();
    void tenRestlessMinutesInAFewKiB();
    void ghostBesideTheFlight_data();
    void ghostBesideTheFlight();

private:
    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<GameWindows> m_windows;
};

void TestReplay::init()
{
    m_store = std::make_unique<QTemporaryDir>();
    QVERIFY(m_store->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_store->path());
    // Where the store is the registry (Windows), no path moves it.
    settings::open()->remove(freieBestwerte);
    m_windows = std::make_unique<GameWindows>();
}

void TestReplay::cleanup()
{
    vcl::ScreenReader::instance()->setRunning(false);
    m_windows.reset();
    settings::open()->remove(freieBestwerte);
    m_store.reset();
}

void TestReplay::reproducesAfterARestart_data()
{
    QTest::addColumn<QString>("koerper");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<bool>("taste");
    QTest::newRow("Mond, about a minute, at 1x") << "Mond" << 0 << false;
    QTest::newRow("Venus, under the parachute, at 4x, by W") << "Venus" << 2 << true;
    QTest::newRow("Kepler-452b, at 2x") << "Kepler-452b" << 1 << false;
}

void TestReplay::reproducesAfterARestart()
{
    QFETCH(QString, koerper);
    QFETCH(int, tempo);
    QFETCH(bool, taste);
    const Himmelskoerper& k = *katalogSuchen(koerper);
    wieDerPilotFliegen(k);
    const QByteArray bestlandung = zahlen(flugbericht()->auswertung());
    const double dauer = flugbericht()->auswertung().landezeit;
    QVERIFY(bestwertLesen(k.name));
    // A few KiB, however long the flight.
    const QString text = gespeichert(k.name);
    qInfo("%s: %.1f s flown, %lld characters stored", qPrintable(koerper), dauer, qlonglong(text.size()));
    QVERIFY2(!text.isEmpty() && text.size() <= 4096, qPrintable(QString::number(text.size())));

    // The game ends and starts again, its store on disk (or in the
    // registry).
    m_windows.reset();
#ifndef Q_OS_WIN
    QVERIFY(QFileInfo::exists(settings::open()->fileName()));
#endif
    m_windows = std::make_unique<GameWindows>();
    abstuerzen(k.name);
    TForm4* bericht = flugbericht();
    QVERIFY(bericht->WiederholungKnopf->isEnabled());
    bericht->TempoAuswahl->setCurrentIndex(tempo);
    if (taste) {
        bericht->vorholen();
        QVERIFY(QTest::qWaitForWindowActive(bericht));
        QTest::keyClick(bericht, Qt::Key_W);
    } else {
        bericht->WiederholungKnopf->click();
    }
    const Vorfuehrung& wiedergabe = m_windows->spiel().vorfuehrung();
    QVERIFY(wiedergabe.laeuft());
    QVERIFY(Form1->isVisible());
    QCOMPARE(Form1->Timer1->interval(), 100 >> tempo);
    QCOMPARE(Form1->ausgabeVorfuehrung->caption(),
             QStringLiteral("Wiederholung (%1-fach): Eine Taste oder ein Klick übernimmt.").arg(1 << tempo));
    fliegen();
    QVERIFY(!wiedergabe.laeuft());
    QCOMPARE(Form1->Timer1->interval(), 100);
    Form1->Timer3Timer();

    QCOMPARE(zahlen(flugbericht()->auswertung()), bestlandung);
    QCOMPARE(flugbericht()->wertung().spielart, QStringLiteral("Wiederholung"));
    QCOMPARE(flugbericht()->ausgabeSpielart->caption(),
             QStringLiteral("Dieselbe Landung wie die Bestlandung, Zahl für Zahl."));
    // Still the one best, and its replay, to be flown again.
    QCOMPARE(gespeichert(k.name), text);
    QVERIFY(flugbericht()->WiederholungKnopf->isEnabled());
    // Beside its own ghost, not a figure apart.
    QCOMPARE(flugbericht()->ausgabeVergleich->caption(),
             QStringLiteral("genauso schnell wie die Bestlandung, gleich viel verbraucht"));
    QCOMPARE(flugbericht()->Kennzahlen->cell(TForm4::Landezeit, 3), QStringLiteral("0,0"));
}

void TestReplay::damagedIsRefused_data()
{
    QTest::addColumn<QString>("schaden");
    QTest::addColumn<QString>("meldung");
    const QString beschaedigt = QStringLiteral("Wiederholung beschädigt.");
    const QString abweichend = QStringLiteral("Wiederholung passt nicht mehr zur Bestlandung.");
    QTest::newRow("not base64") << "text" << beschaedigt;
    QTest::newRow("cut short") << "halb" << beschaedigt;
    QTest::newRow("another kind of data") << "kennung" << beschaedigt;
    QTest::newRow("bytes left over") << "anhang" << beschaedigt;
    QTest::newRow("a throttle out of range") << "schub99" << beschaedigt;
    QTest::newRow("a throttle changed") << "schub" << abweichend;
    QTest::newRow("its figures changed") << "zahlen" << abweichend;
    QTest::newRow("older physics: another gravity") << "physik" << abweichend;
    QTest::newRow("the inputs end before the touchdown") << "kurz" << abweichend;
}

void TestReplay::damagedIsRefused()
{
    QFETCH(QString, schaden);
    QFETCH(QString, meldung);
    wieDerPilotFliegen(*katalogSuchen(QStringLiteral("Mond")));
    wieDerPilotFliegen(*katalogSuchen(QStringLiteral("Mars")));
    const QString mond = gespeichert(QStringLiteral("Mond"));
    const std::optional<Bestwert> best = bestwertLesen(QStringLiteral("Mars"));
    QVERIFY(best);
    const QByteArray gut = gespeichert(QStringLiteral("Mars")).toLatin1();
    QVERIFY(wiederholung::lesen(QStringLiteral("Mars"), freieBestwerte).wiederholung);

    QByteArray text;
    if (schaden == u"text")
        text = "nicht = base64!";
    else if (schaden == u"halb")
        text = gut.left(gut.size() / 2);
    else if (schaden == u"kennung")
        text = QByteArray("XFW1" + QByteArray::fromBase64(gut).mid(4)).toBase64();
    else if (schaden == u"anhang")
        text = QByteArray(QByteArray::fromBase64(gut) + '\0').toBase64();
    else
        text = geaendert(QStringLiteral("Mars"), [&](Wiederholung& w) {
            Lauf& lauf = w.eingaben.laeufe[w.eingaben.laeufe.size() / 2];
            if (schaden == u"schub99")
                lauf.eingabe.hand.schub = 31;
            else if (schaden == u"schub")
                lauf.eingabe.hand.schub = lauf.eingabe.hand.schub % lander::schubMax + 1;
            else if (schaden == u"zahlen")
                w.zahlen.uebrig += 10;
            else if (schaden == u"physik")
                w.eingaben.start.g += 1e-9;
            else if (schaden == u"kurz")
                w.eingaben.laeufe.pop_back();
        });
    QVERIFY(!text.isEmpty());
    speichern(QStringLiteral("Mars"), text);

    vcl::ScreenReader::instance()->setRunning(true);
    AccessibilityRecorder gehoert;
    abstuerzen(QStringLiteral("Mars"));
    QVERIFY(flugbericht()->WiederholungKnopf->isEnabled());
    flugbericht()->WiederholungKnopf->click();
    QVERIFY(!m_windows->spiel().vorfuehrung().laeuft());
    QCOMPARE(flugbericht()->ausgabeWiederholung->caption(), meldung);
    const QString gesagt = meldung + QStringLiteral(" Sie wird nicht abgespielt; die Bestwerte bleiben.");
    QVERIFY2(gehoert.announcements.contains(gesagt), qPrintable(gehoert.announcements.join(u'|')));
    // Nothing else is lost: the best itself, the other body's best and its
    // replay.
    const std::optional<Bestwert> danach = bestwertLesen(QStringLiteral("Mars"));
    QVERIFY(danach);
    QCOMPARE(danach->landezeit, best->landezeit);
    QVERIFY(bestwertLesen(QStringLiteral("Mond")));
    QCOMPARE(gespeichert(QStringLiteral("Mond")), mond);
    QVERIFY(wiederholung::lesen(QStringLiteral("Mond"), freieBestwerte).wiederholung);
}

void TestReplay::tenRestlessMinutesInAFewKiB()
{
    // A hand that moves the throttle or the thruster every second for ten
    // minutes, opens the parachute half-way and types a command once.
    Wiederholung w;
    w.eingaben.start.g = 3.7;
    w.eingaben.start.startwerteLaden();
    for (int i = 0; i < 6000; ++i) {
        const int sekunde = i / 10;
        const lander::Befehl befehl = i == 4000 ? lander::Befehl::Fuel : lander::Befehl::Keiner;
        w.eingaben.anhaengen({{sekunde % 3 != 0, 1 + sekunde % lander::schubMax, i >= 3000}, befehl});
    }
    QCOMPARE(w.eingaben.schritte(), std::size_t(6000));
    const QByteArray text = wiederholung::kodieren(w);
    qInfo("%zu runs, %lld characters", w.eingaben.laeufe.size(), qlonglong(text.size()));
    QVERIFY2(text.size() <= 4096, text.constData());
    // And back, run for run.
    const std::optional<Wiederholung> zurueck = wiederholung::dekodieren(text);
    QVERIFY(zurueck);
    QCOMPARE(zurueck->eingaben.laeufe.size(), w.eingaben.laeufe.size());
    for (std::size_t i = 0; i < w.eingaben.laeufe.size(); ++i) {
        QCOMPARE(zurueck->eingaben.laeufe[i].schritte, w.eingaben.laeufe[i].schritte);
        QVERIFY(zurueck->eingaben.laeufe[i].eingabe == w.eingaben.laeufe[i].eingabe);
    }
}

void TestReplay::ghostBesideTheFlight_data()
{
    QTest::addColumn<bool>("neuerBestwert");
    QTest::addColumn<QString>("worte");
    QTest::addColumn<QString>("legende");
    QTest::newRow("a crash beside the best") << false << "%1 s schneller als die Bestlandung, %2 l weniger verbraucht"
                                             << "Bestlandung";
    QTest::newRow("a new best beside the one it beat")
        << true << "%1 s langsamer als die bisherige Bestlandung, %2 l mehr verbraucht"
        << "bisherige Bestlandung";
}

void TestReplay::ghostBesideTheFlight()
{
    QFETCH(bool, neuerBestwert);
    QFETCH(QString, worte);
    const Himmelskoerper& mars = *katalogSuchen(QStringLiteral("Mars"));
    vcl::ScreenReader::instance()->setRunning(true);
    AccessibilityRecorder gehoert;
    if (neuerBestwert) {
        // A touchdown at the last safe speed with an empty tank, a second
        // after the start: the worst of grades, soon beaten.
        testsupport::choose(mars.name);
        Form3->Button2Click();
        Form1->hoehe = 10;
        Form1->velocity = 10;
        Form1->treibstoff = 0;
        Form1->startKnopfClick();
        fliegen();
        Form1->Timer3Timer();
        QCOMPARE(flugbericht()->auswertung().note, 5);
        wieDerPilotFliegen(mars);
        QVERIFY(flugbericht()->ausgabeBestwert->caption().contains(QStringLiteral("Neuer Bestwert")));
    } else {
        wieDerPilotFliegen(mars);
        abstuerzen(mars.name);
    }
    TForm4* bericht = flugbericht();
    QVERIFY(bericht->vergleich());
    const Auswertung& a = bericht->auswertung();
    const Auswertung& b = bericht->vergleich()->best;
    const QString text = worte.arg(vcl::FormatFloat(musterZeit, std::abs(a.landezeit - b.landezeit)),
                                   vcl::FormatFloat(musterTreibstoff, std::abs(a.verbraucht - b.verbraucht)));
    QCOMPARE(bericht->ausgabeVergleich->caption(), text);
    QVERIFY(bericht->Diagramm->accessibleDescription().endsWith(text));
    QVERIFY2(gehoert.announcements.contains(text), qPrintable(gehoert.announcements.join(u'|')));

    // The figures give each difference, this flight's less the best's.
    QCOMPARE(bericht->Kennzahlen->columnCount(), 4);
    const QString sekunden = vcl::FormatFloat(musterZeit, std::abs(a.landezeit - b.landezeit));
    QCOMPARE(bericht->Kennzahlen->cell(TForm4::Landezeit, 3),
             (a.landezeit < b.landezeit ? QStringLiteral("\u2212") : QStringLiteral("+")) + sekunden);
    QCOMPARE(bericht->Kennzahlen->cell(TForm4::Zuendungen, 3),
             QString::number(a.zuendungen - b.zuendungen)
                 .replace(u'-', QChar(0x2212))
                 .prepend(a.zuendungen > b.zuendungen ? QStringLiteral("+") : QString()));

    if (neuerBestwert)
        return;
    // The chart draws the best faintly: its altitude where this flight has
    // none to show, in the altitude's colour dimmed.
    bericht->show();
    const QImage bild = bericht->Diagramm->grab().toImage();
    const Flugschreiber& geist = bericht->vergleich()->geist;
    int gefunden = 0, gesucht = 0;
    for (std::size_t i = 0; i < geist.punkte().size(); i += geist.punkte().size() / 20) {
        const Messpunkt& p = geist.punkte()[i];
        if (p.zeit <= a.landezeit + 1)
            continue;
        ++gesucht;
        const QPointF punkt = bericht->Diagramm->toPixel(vcl::TChart::Left, p.zeit, p.hoehe) * bild.devicePixelRatio();
        bool da = false;
        for (int dy = -3; dy <= 3 && !da; ++dy)
            for (int dx = -3; dx <= 3 && !da; ++dx) {
                const QColor c = bild.pixelColor(int(punkt.x()) + dx, int(punkt.y()) + dy);
                da = c.green() > 40 && c.green() < 200 && c.blue() > 40 && c.red() < 30;
            }
        gefunden += da;
    }
    QVERIFY(gesucht > 5);
    QVERIFY2(gefunden >= gesucht * 3 / 4, qPrintable(QStringLiteral("%1 of %2").arg(gefunden).arg(gesucht)));
}

QTEST_MAIN(TestReplay)
#include "tst_replay.moc"

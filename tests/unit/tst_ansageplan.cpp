// What a player flying by ear hears of a whole descent, on a clock of the
// test's own: every altitude mark the fall leaves time for, in order, in the
// step that crosses it, with the speed from 1000 m down; the parachute and
// the safe limit the moment they are crossed; the fuel only where it cannot
// be in a mark's way; and the player's own questions never costing a mark.
#include "Ansageplan.h"
#include "vcl/Format.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using ansagen::Ansageplan;

namespace {

// A descent's plan, by altitude: the highest first, the engine on whenever
// the lander is faster than the speed given for where it is, at the
// throttle that brings it down to that speed; the parachute pulled as soon
// as it can be, where there is one.
struct Abschnitt {
    double ab;    // m, from this altitude down
    double ziel;  // m/s
};
using Flugplan = QList<Abschnitt>;

// One step of the lander as the flight window flies it, for the plan.
lander::Flugschritt schritt(lander::Zustand& z, lander::Steuer& steuer, bool fallschirmDa = false)
{
    lander::Flugschritt s;
    s.vorher = z;
    s.schritt = lander::schritt(z, steuer);
    s.nachher = z;
    s.fliegt = !s.schritt.aufgesetzt;
    s.fallschirmKnopf = fallschirmDa;
    return s;
}

struct Gehoert {
    QString text;
    qint64 um;  // ms by the test's clock
};

struct Marke {
    int hoehe;
    qint64 um;        // when the step crossed it
    double velocity;  // the speed that step left
};

// A flight flown step by step, what the plan says recorded with the time.
struct Flug {
    double g = 1.62;
    bool fallschirmDa = false;
    Flugplan plan;
    int frageAlleSchritte = 0;  // the player asks every so many steps; 0 never

    QList<Gehoert> gehoert;
    QList<Marke> gekreuzt;  // every 50 m below 1000 m, 1000 m below 10 km, 10 km above
    qint64 jetzt = 0;
    lander::Zustand ende;
    QList<std::pair<qint64, double>> verlauf;  // time, speed after each step

    void fliegen()
    {
        Ansageplan ansagen([this] { return jetzt; }, [this](const QString& t) { gehoert << Gehoert{t, jetzt}; });
        lander::Zustand z;
        z.g = g;
        z.startwerteLaden();
        lander::Steuer steuer;
        for (int i = 0; i < 30000 && z.hoehe > 0; ++i) {
            double ziel = plan.back().ziel;
            for (const Abschnitt& a : plan)
                if (z.hoehe > a.ab) {
                    ziel = a.ziel;
                    break;
                }
            // Just enough throttle to come down to the speed in one step.
            steuer.dueseAn = z.velocity > ziel;
            steuer.schubStufe = std::clamp(int(std::ceil((z.velocity - ziel) / lander::schubBremsung(1))),
                                           lander::schubMin, lander::schubMax);
            if (fallschirmDa)
                z.fallschirmZiehen();
            const lander::Flugschritt s = schritt(z, steuer, fallschirmDa);
            jetzt += 100;
            kreuzen(s.vorher.hoehe, z.hoehe, z.velocity);
            verlauf << std::pair{jetzt, z.velocity};
            ansagen.schritt(s);
            if (frageAlleSchritte && i % frageAlleSchritte == frageAlleSchritte - 1 && s.fliegt)
                ansagen.antwort(
                    QStringLiteral("Höhe: %1 m").arg(vcl::FormatFloat(QStringLiteral("##,##0.00"), z.hoehe)));
        }
        ende = z;
    }

    void kreuzen(double vorher, double nachher, double velocity)
    {
        for (int m = 40000; m >= 50; m -= m > 10000 ? 10000 : m > 1000 ? 1000 : 50)
            if (vorher >= m && nachher < m)
                gekreuzt << Marke{m, jetzt, velocity};
    }

    // The marks heard, with when: the altitude each announcement begins with.
    QList<std::pair<int, qint64>> marken() const
    {
        static const QRegularExpression marke(QStringLiteral("^(?:Höhe: )?([\\d.]+) m(?:,|\\.|$)"));
        QList<std::pair<int, qint64>> liste;
        for (const Gehoert& g : gehoert)
            if (const auto m = marke.match(g.text); m.hasMatch())
                liste << std::pair{m.captured(1).remove(u'.').toInt(), g.um};
        return liste;
    }
};

Flug flugNach(const QString& wie)
{
    Flug f;
    if (wie == u"Mond, sanft") {
        f.plan = {{11000, 1000}, {1500, 250}, {250, 35}, {0, 6}};
    } else if (wie == u"Mars, am Fallschirm") {
        f.g = 3.69;
        f.fallschirmDa = true;
        f.plan = {{11000, 1000}, {1500, 250}, {0, 60}};
    } else if (wie == u"Mond, Absturz mit 155 m/s") {
        f.plan = {{11000, 1000}, {0, 150}};
    } else if (wie == u"Kepler-452b, freier Fall") {
        f.g = 18.5;
        f.fallschirmDa = true;
        f.plan = {{0, 1e9}};
    } else if (wie == u"Mond, alle 2 s gefragt") {
        f.plan = {{11000, 1000}, {1500, 250}, {250, 35}, {0, 6}};
        f.frageAlleSchritte = 20;
    }
    f.fliegen();
    return f;
}

}  // namespace

class TestAnsageplan : public QObject {
    Q_OBJECT
private slots:
    // German separators, as the read-outs write them.
    void initTestCase() { vcl::FormatSettings() = vcl::TFormatSettings::german(); }
    void marksChosen_data();
    void marksChosen();
    void everyMarkInItsStep_data();
    void everyMarkInItsStep();
    void noLongSilenceInAFastFall_data();
    void noLongSilenceInAFastFall();
    void speedWhereItMatters_data();
    void speedWhereItMatters();
    void fuelWaitsBehindAltitude_data();
    void fuelWaitsBehindAltitude();
    void consoleCommandPassesNoMark_data();
    void consoleCommandPassesNoMark();
    void fuelJustBeforeAMark_data();
    void fuelJustBeforeAMark();
    void questionCutsAMarkShort_data();
    void questionCutsAMarkShort();
};

void TestAnsageplan::marksChosen_data()
{
    QTest::addColumn<double>("vorher");
    QTest::addColumn<double>("nachher");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<int>("marke");  // 0: none

    QTest::newRow("the start altitude is no mark") << 50000.0 << 49900.0 << 1000.0 << 0;
    QTest::newRow("passing 40 km") << 40050.0 << 39950.0 << 1000.0 << 40000;
    QTest::newRow("25 km at 1000 m/s") << 25050.0 << 24950.0 << 1000.0 << 25000;
    QTest::newRow("between marks") << 26050.0 << 25950.0 << 1000.0 << 0;
    QTest::newRow("every 1000 m below 10 km, slow enough") << 7010.0 << 6990.0 << 200.0 << 7000;
    QTest::newRow("at 1000 m/s only every 2500 m") << 7050.0 << 6950.0 << 1000.0 << 0;
    QTest::newRow("and 5000 m is one of them") << 5050.0 << 4950.0 << 1000.0 << 5000;
    QTest::newRow("every 100 m below 1000 m, slow") << 905.0 << 899.0 << 30.0 << 900;
    QTest::newRow("at 155 m/s not 900 m") << 905.0 << 889.0 << 155.0 << 0;
    QTest::newRow("but 500 m") << 505.0 << 489.0 << 155.0 << 500;
    QTest::newRow("at 90 m/s every 250 m") << 755.0 << 746.0 << 90.0 << 750;
    QTest::newRow("down to 100 m") << 101.0 << 99.0 << 20.0 << 100;
    QTest::newRow("50 m, when slow") << 51.0 << 49.0 << 12.0 << 50;
    QTest::newRow("no 50 m when fast") << 51.0 << 49.0 << 30.0 << 0;
    QTest::newRow("20 m at 5 m/s") << 20.3 << 19.8 << 5.0 << 20;
    QTest::newRow("10 m at 2 m/s") << 10.1 << 9.9 << 2.0 << 10;
    QTest::newRow("the ground is no mark") << 40.0 << 0.0 << 12.0 << 0;
    QTest::newRow("landing on a mark waits for passing it") << 9100.0 << 9000.0 << 100.0 << 0;
    QTest::newRow("and passes it from there") << 9000.0 << 8990.0 << 100.0 << 9000;
    QTest::newRow("two marks in one step: the lower") << 10100.0 << 8900.0 << 100.0 << 9000;
    QTest::newRow("climbing past a mark") << 950.0 << 1050.0 << -10.0 << 0;
    QTest::newRow("back to the start values") << 0.0 << 50000.0 << 1000.0 << 0;
}

void TestAnsageplan::marksChosen()
{
    QFETCH(double, vorher);
    QFETCH(double, nachher);
    QFETCH(double, velocity);
    QFETCH(int, marke);
    QCOMPARE(ansagen::hoehenmarke(vorher, nachher, velocity).value_or(0), marke);
}

void TestAnsageplan::everyMarkInItsStep_data()
{
    QTest::addColumn<QString>("flug");
    QTest::addColumn<bool>("sicher");
    for (const char* flug : {"Mond, sanft", "Mars, am Fallschirm", "Mond, alle 2 s gefragt"})
        QTest::newRow(flug) << QString::fromUtf8(flug) << true;
    for (const char* flug : {"Mond, Absturz mit 155 m/s", "Kepler-452b, freier Fall"})
        QTest::newRow(flug) << QString::fromUtf8(flug) << false;
}

// Every mark the fall leaves time for is heard (every 100 m below 1000 m
// at up to 40 m/s, every 1000 m below 10 km at up to 400 m/s, every 10 km),
// in order, once, in the very step that crossed it.
void TestAnsageplan::everyMarkInItsStep()
{
    QFETCH(QString, flug);
    QFETCH(bool, sicher);
    const Flug f = flugNach(flug);
    QCOMPARE(lander::sicherGelandet(f.ende.velocity), sicher);

    QList<std::pair<int, qint64>> erwartet;
    for (const Marke& m : f.gekreuzt) {
        const int schritt = m.hoehe >= 10000 ? 10000 : m.hoehe >= 1000 ? 1000 : 100;
        if (m.hoehe % schritt == 0 && m.velocity * ansagen::markenAbstandS <= schritt)
            erwartet << std::pair{m.hoehe, m.um};
    }
    QList<std::pair<int, qint64>> gehoert = f.marken();
    // Said again after a question: the first time is the mark's.
    for (qsizetype i = 1; i < gehoert.size();)
        gehoert[i].first == gehoert[i - 1].first ? void(gehoert.removeAt(i)) : void(++i);
    for (qsizetype i = 1; i < gehoert.size(); ++i)
        QVERIFY2(gehoert[i].first < gehoert[i - 1].first, "the marks came out of order");
    for (const auto& [hoehe, um] : erwartet) {
        const auto it = std::find_if(gehoert.begin(), gehoert.end(), [&](auto& g) { return g.first == hoehe; });
        QVERIFY2(it != gehoert.end(), qPrintable(QStringLiteral("%1 m not heard").arg(hoehe)));
        QVERIFY2(it->second == um,
                 qPrintable(QStringLiteral("%1 m heard %2 ms after its step").arg(hoehe).arg(it->second - um)));
    }
}

void TestAnsageplan::noLongSilenceInAFastFall_data()
{
    QTest::addColumn<QString>("flug");
    QTest::addColumn<double>("vonHoehe");
    QTest::newRow("a crash at 155 m/s, below 3000 m") << "Mond, Absturz mit 155 m/s" << 3000.0;
    QTest::newRow("a free fall, below 40 km") << "Kepler-452b, freier Fall" << 40000.0;
}

// A fall too fast for every mark still hears one every few seconds: the
// marks are chosen at least 2,5 s or a tenth of the time to the ground
// apart, and their round numbers may widen that by up to two and a half.
void TestAnsageplan::noLongSilenceInAFastFall()
{
    QFETCH(QString, flug);
    QFETCH(double, vonHoehe);
    const Flug f = flugNach(flug);
    QList<std::pair<int, qint64>> marken;
    for (const auto& [hoehe, um] : f.marken())
        if (hoehe <= vonHoehe)
            marken << std::pair{hoehe, um};
    marken << std::pair{0, f.jetzt};
    QVERIFY(marken.size() > 2);
    QHash<qint64, double> velocity(f.verlauf.begin(), f.verlauf.end());
    for (qsizetype i = 1; i < marken.size(); ++i) {
        const auto& [hoehe, um] = marken[i - 1];
        const double bisZumBoden = hoehe / velocity.value(um);
        const double grenze = 2.5 * std::max(ansagen::markenAbstandS, bisZumBoden / ansagen::markenJeHoehe) + 0.1;
        const double still = double(marken[i].second - um) / 1000;
        QVERIFY2(still <= grenze, qPrintable(QStringLiteral("%1 s without a mark after %2 m (at most %3 s)")
                                                 .arg(still)
                                                 .arg(hoehe)
                                                 .arg(grenze)));
    }
}

void TestAnsageplan::speedWhereItMatters_data()
{
    QTest::addColumn<QString>("flug");
    QTest::addColumn<QString>("hundert");  // what is said when the fall drops below 100 m/s
    QTest::newRow("Mond, sanft") << "Mond, sanft"
                                 << "Unter 100 m/s";
    QTest::newRow("Mars, am Fallschirm") << "Mars, am Fallschirm"
                                         << "Fallschirm nutzbar";
}

// From 1000 m down each mark says the speed the step left; the fall below
// 100 m/s and below the safe 15 m/s are said in the step that crosses them.
void TestAnsageplan::speedWhereItMatters()
{
    QFETCH(QString, flug);
    QFETCH(QString, hundert);
    const Flug f = flugNach(flug);
    QHash<qint64, QString> gesagt;
    for (const Gehoert& g : f.gehoert)
        gesagt[g.um] += g.text + u'|';
    for (const Marke& m : f.gekreuzt) {
        if (m.hoehe > ansagen::markenMitGeschwindigkeit || !gesagt.contains(m.um))
            continue;
        const QString text = ansagen::hoehentext(m.hoehe, m.velocity);
        QVERIFY2(text.endsWith(QStringLiteral(" m/s")), qPrintable(text));
        if (gesagt[m.um].contains(QStringLiteral("%1 m,").arg(vcl::FormatFloat(QStringLiteral("##,##0"), m.hoehe))))
            QVERIFY2(gesagt[m.um].contains(text), qPrintable(gesagt[m.um] + QStringLiteral(" lacks ") + text));
    }
    // The steps that crossed 100 and 15 m/s, falling.
    qint64 unter100 = -1, unter15 = -1;
    double v = lander::startGeschwindigkeit;
    for (const auto& [um, velocity] : f.verlauf) {
        if (unter100 < 0 && v > 100 && velocity <= 100)
            unter100 = um;
        if (unter15 < 0 && v > 15 && velocity <= 15)
            unter15 = um;
        v = velocity;
    }
    QVERIFY(unter100 > 0 && unter15 > 0);
    QVERIFY2(gesagt.value(unter100).contains(hundert), qPrintable(gesagt.value(unter100)));
    QVERIFY2(gesagt.value(unter15).contains(QStringLiteral("Unter 15 m/s")), qPrintable(gesagt.value(unter15)));
}

void TestAnsageplan::fuelWaitsBehindAltitude_data()
{
    QTest::addColumn<QString>("flug");
    QTest::newRow("Mond, sanft") << "Mond, sanft";
    QTest::newRow("Mars, am Fallschirm") << "Mars, am Fallschirm";
    QTest::newRow("Mond, alle 2 s gefragt") << "Mond, alle 2 s gefragt";
}

// The fuel is said, each level once or a lower one for it, but never where
// a mark would have to wait for it: said on its own, no mark is due while it
// is spoken; said with a mark, it comes after the mark.
void TestAnsageplan::fuelWaitsBehindAltitude()
{
    QFETCH(QString, flug);
    const Flug f = flugNach(flug);
    static const QRegularExpression stand(QStringLiteral("Treibstoff: \\d+ %"));
    QStringList treibstoff;
    for (const Gehoert& g : f.gehoert) {
        const qsizetype wo = g.text.indexOf(stand);
        if (wo < 0)
            continue;
        treibstoff << g.text.mid(wo);
        if (wo > 0)
            continue;
        const qint64 bis = g.um + qint64(ansagen::sprechdauer(g.text) * 1000);
        for (const auto& [hoehe, um] : f.marken())
            QVERIFY2(um <= g.um || um >= bis,
                     qPrintable(QStringLiteral("%1 m came while \"%2\" was said").arg(hoehe).arg(g.text)));
    }
    QVERIFY2(!treibstoff.isEmpty(), "the fuel was never said");
    QCOMPARE(treibstoff.removeDuplicates(), 0);
}

void TestAnsageplan::consoleCommandPassesNoMark_data()
{
    QTest::addColumn<int>("befehl");
    QTest::addColumn<QStringList>("gesagt");
    QTest::newRow("height") << int(lander::Befehl::Height) << QStringList{};
    QTest::newRow("win") << int(lander::Befehl::Win) << QStringList{};
    QTest::newRow("fuel") << int(lander::Befehl::Fuel) << QStringList{};
    QTest::newRow("none: the step passes 40 km") << int(lander::Befehl::Keiner) << QStringList{"Höhe: 40.000 m"};
}

// "height" or "win" put the lander on the ground from wherever it was: it
// passed no mark on the way, and nothing is called out for it.
void TestAnsageplan::consoleCommandPassesNoMark()
{
    QFETCH(int, befehl);
    QFETCH(QStringList, gesagt);
    qint64 jetzt = 0;
    QStringList gehoert;
    Ansageplan ansagen([&] { return jetzt; }, [&](const QString& t) { gehoert << t; });
    lander::Zustand z;
    z.g = 1.62;
    z.zeit = 10;
    z.hoehe = 40050;
    z.velocity = 1000;
    z.treibstoff = 9000;
    lander::Steuer steuer;
    steuer.wartend = lander::Befehl(befehl);
    ansagen.schritt(schritt(z, steuer));
    QCOMPARE(gehoert, gesagt);
}

void TestAnsageplan::fuelJustBeforeAMark_data()
{
    QTest::addColumn<double>("vorMarkeS");  // the tank passes 20 % this long before the 1000 m mark
    QTest::addColumn<bool>("davor");        // and is said before it
    QTest::newRow("half a second: after the mark") << 0.5 << false;
    QTest::newRow("a second and a half: after it") << 1.5 << false;
    QTest::newRow("five seconds: before it") << 5.0 << true;
}

// The tank passes a level shortly before a mark: the mark is said in its
// step, and the fuel only where it does not stand in the mark's way.
void TestAnsageplan::fuelJustBeforeAMark()
{
    QFETCH(double, vorMarkeS);
    QFETCH(bool, davor);
    qint64 jetzt = 0;
    QList<Gehoert> gehoert;
    Ansageplan ansagen([&] { return jetzt; }, [&](const QString& t) { gehoert << Gehoert{t, jetzt}; });
    // 30 m/s without gravity, the engine at its lowest burning 10 l a step
    // and braking 1,2 m/s: the tank passes 2000 l in the first step.
    lander::Zustand z;
    z.zeit = 20;
    z.velocity = 30;
    z.treibstoff = 2005;
    z.hoehe = 1000 + vorMarkeS * 30;
    lander::Steuer steuer;
    steuer.dueseAn = true;
    for (int i = 0; i < 100 && z.hoehe > 500; ++i) {
        const lander::Flugschritt s = schritt(z, steuer);
        steuer.dueseAn = false;
        jetzt += 100;
        ansagen.schritt(s);
    }
    QStringList texte;
    for (const Gehoert& g : gehoert)
        texte << g.text;
    // The whole of what was said, in order.
    const QString alles = texte.join(QStringLiteral(". "));
    const qsizetype marke = alles.indexOf(QStringLiteral("1.000 m, "));
    const qsizetype treibstoff = alles.indexOf(QStringLiteral("Treibstoff: 20 %"));
    QVERIFY2(marke >= 0 && treibstoff >= 0, qPrintable(alles));
    QCOMPARE(treibstoff < marke, davor);
    // Said on its own before the mark, it was over when the mark came.
    if (davor)
        QVERIFY(gehoert[0].um + qint64(ansagen::sprechdauer(texte[0]) * 1000) <= gehoert[1].um);
}

void TestAnsageplan::questionCutsAMarkShort_data()
{
    QTest::addColumn<double>("velocity");
    QTest::addColumn<int>("nachMs");  // the question this long after the mark
    QTest::addColumn<bool>("wieder");
    QTest::addColumn<int>("naechste");  // the mark after 800 m or 750 m
    QTest::newRow("at once: said again") << 10.0 << 100 << true << 700;
    QTest::newRow("while it is said: said again") << 10.0 << 1500 << true << 700;
    QTest::newRow("once it was heard: not again") << 10.0 << 4000 << false << 700;
    QTest::newRow("the next mark is near: it gives way") << 95.0 << 100 << false << 500;
}

// A key pressed while a mark is being said cuts it short; it is said again
// after the answer, unless the next mark would come before it is over: then
// that one is heard in its step, and never the old one instead. One heard in
// full is not repeated.
void TestAnsageplan::questionCutsAMarkShort()
{
    QFETCH(double, velocity);
    QFETCH(int, nachMs);
    QFETCH(bool, wieder);
    QFETCH(int, naechste);
    qint64 jetzt = 0;
    QStringList gehoert;
    Ansageplan ansagen([&] { return jetzt; }, [&](const QString& t) { gehoert << t; });
    // Without gravity or engine the speed stays; the flight starts a step
    // above the mark.
    lander::Zustand z;
    z.zeit = 10;
    z.velocity = velocity;
    z.treibstoff = 9000;
    const int marke = velocity > 50 ? 750 : 800;
    z.hoehe = marke + velocity / 20;
    lander::Steuer steuer;
    auto weiter = [&] {
        const lander::Flugschritt s = schritt(z, steuer);
        jetzt += 100;
        ansagen.schritt(s);
    };
    weiter();
    const QString text = ansagen::hoehentext(marke, velocity);
    QCOMPARE(gehoert, QStringList{text});
    for (int t = 100; t < nachMs; t += 100)
        weiter();
    ansagen.antwort(QStringLiteral("Geschw.: ..."));
    QStringList erwartet{text, QStringLiteral("Geschw.: ...")};
    if (wieder)
        erwartet << text;
    QCOMPARE(gehoert, erwartet);
    while (z.hoehe >= naechste)
        weiter();
    QCOMPARE(gehoert.last(), ansagen::hoehentext(naechste, velocity));
    QCOMPARE(gehoert.count(text), wieder ? 2 : 1);
}

QTEST_MAIN(TestAnsageplan)
#include "tst_ansageplan.moc"

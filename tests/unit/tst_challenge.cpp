// The day's challenge comes from the date alone: the same date gives the
// same challenge on every machine (these figures hold on Linux and under
// Wine alike), dates in a row differ, every challenge of ten years can be
// landed within its time by the plan that proves it, and so can the
// challenge of a clock set long ago or far ahead. Its result line reads the
// same under every regional setting.
#include "Flugschreiber.h"
#include "Pilot.h"
#include "Tagesaufgabe.h"
#include "vcl/Format.h"

#include <QtTest>

#include <tuple>

class TestChallenge : public QObject {
    Q_OBJECT
private slots:
    void sameDateSameChallenge_data();
    void sameDateSameChallenge();
    void tenYearsEachLandable();
    void clockFarOff_data();
    void clockFarOff();
    void dateText_data();
    void dateText();
    void resultLine_data();
    void resultLine();
};

namespace {

// Flown again from its start, the plan lands safely under the
// challenge's limit within the time a challenge may take; "" when it does.
QByteArray beweisFehler(const Tagesaufgabe& a)
{
    lander::Zustand start;
    start.g = a.koerper->g;
    start.startwerteLaden(a.regeln);
    if (a.beweis.size() > std::size_t(aufgabeHoechstens))
        return "the plan takes " + QByteArray::number(qulonglong(a.beweis.size())) + " steps";
    const pilot::Flug ende = pilot::nachfliegen(start, a.beweis, a.regeln);
    if (!ende.gelandet)
        return "the plan does not come down";
    if (!ende.sicher || ende.ende.velocity > a.regeln.sicher)
        return "the plan crashes at " + QByteArray::number(ende.ende.velocity) + " m/s";
    return {};
}

QByteArray beschreibung(const Tagesaufgabe& a)
{
    return (datumText(a.datum) + u' ' + a.koerper->name + u' ' + aufgabeText(a)).toUtf8();
}

}  // namespace

void TestChallenge::sameDateSameChallenge_data()
{
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QString>("koerper");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<double>("tempo");
    QTest::addColumn<double>("tank");
    QTest::addColumn<double>("sicher");
    QTest::newRow("2027-01-03") << QDate(2027, 1, 3) << "Mond" << 17000.0 << 980.0 << 8700.0 << 13.0;
    QTest::newRow("2027-01-04") << QDate(2027, 1, 4) << "Merkur" << 16000.0 << 650.0 << 9700.0 << 12.0;
    QTest::newRow("2026-12-31") << QDate(2026, 12, 31) << "Mars" << 36000.0 << 330.0 << 9000.0 << 6.0;
    QTest::newRow("2000-01-01") << QDate(2000, 1, 1) << "Mond" << 19000.0 << 560.0 << 6100.0 << 12.0;
    QTest::newRow("9999-12-31") << QDate(9999, 12, 31) << "Kepler-452b" << 50000.0 << 600.0 << 8500.0 << 12.0;
}

void TestChallenge::sameDateSameChallenge()
{
    QFETCH(QDate, datum);
    QFETCH(QString, koerper);
    QFETCH(double, hoehe);
    QFETCH(double, tempo);
    QFETCH(double, tank);
    QFETCH(double, sicher);
    const Tagesaufgabe a = tagesaufgabe(datum);
    QCOMPARE(a.datum, datum);
    QCOMPARE(a.koerper->name, koerper);
    QCOMPARE(a.regeln.hoehe, hoehe);
    QCOMPARE(a.regeln.geschwindigkeit, tempo);
    QCOMPARE(a.regeln.treibstoff, tank);
    QCOMPARE(a.regeln.sicher, sicher);
    QVERIFY(!a.regeln.tankUnbegrenzt);
    // Asked again, the same to the last step of its proof.
    const Tagesaufgabe nochmal = tagesaufgabe(datum);
    QCOMPARE(nochmal.regeln, a.regeln);
    QCOMPARE(nochmal.beweis.size(), a.beweis.size());
}

void TestChallenge::tenYearsEachLandable()
{
    constexpr int tage = 3650;
    const QDate erster(2026, 1, 1);
    std::optional<Tagesaufgabe> gestern;
    int koerperWechsel = 0;
    for (int i = 0; i < tage; ++i) {
        const Tagesaufgabe a = tagesaufgabe(erster.addDays(i));
        const QByteArray fehler = beweisFehler(a);
        QVERIFY2(fehler.isEmpty(), beschreibung(a) + ": " + fehler);
        // Within what a challenge may ask: the gauges' ranges, a safe speed
        // no laxer than the free flight's, fuel in whole tens.
        QVERIFY2(a.regeln.hoehe >= 10000 && a.regeln.hoehe <= lander::startHoehe, beschreibung(a));
        QVERIFY2(a.regeln.geschwindigkeit > 0 && a.regeln.geschwindigkeit <= lander::startGeschwindigkeit,
                 beschreibung(a));
        QVERIFY2(a.regeln.treibstoff > 0 && a.regeln.treibstoff <= lander::vollerTank, beschreibung(a));
        QVERIFY2(std::fmod(a.regeln.treibstoff, 10) == 0, beschreibung(a));
        QVERIFY2(a.regeln.sicher > 0 && a.regeln.sicher <= lander::sichereGeschwindigkeit, beschreibung(a));
        if (gestern) {
            QVERIFY2(std::tuple(a.koerper, a.regeln) != std::tuple(gestern->koerper, gestern->regeln),
                     beschreibung(a) + " is the day before's");
            koerperWechsel += a.koerper != gestern->koerper;
        }
        gestern = a;
    }
    // Not one body day after day.
    QVERIFY2(koerperWechsel > tage / 2, QByteArray::number(koerperWechsel));
}

void TestChallenge::clockFarOff_data()
{
    QTest::addColumn<QDate>("datum");
    QTest::newRow("the epoch") << QDate(1970, 1, 1);
    QTest::newRow("before 2000") << QDate(1999, 12, 31);
    QTest::newRow("a leap day long ago") << QDate(1900, 2, 28);
    QTest::newRow("the first day of the Julian count") << QDate(-4713, 1, 1);
    QTest::newRow("far ahead") << QDate(30000, 6, 15);
}

void TestChallenge::clockFarOff()
{
    QFETCH(QDate, datum);
    const Tagesaufgabe a = tagesaufgabe(datum);
    QVERIFY(a.koerper);
    const QByteArray fehler = beweisFehler(a);
    QVERIFY2(fehler.isEmpty(), beschreibung(a) + ": " + fehler);
}

void TestChallenge::dateText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("datum");  // invalid: not a date
    QTest::newRow("a day") << "2027-01-03" << QDate(2027, 1, 3);
    QTest::newRow("a leap day") << "2028-02-29" << QDate(2028, 2, 29);
    QTest::newRow("no leap day") << "2027-02-29" << QDate();
    QTest::newRow("month 13") << "2027-13-01" << QDate();
    QTest::newRow("day 0") << "2027-01-00" << QDate();
    QTest::newRow("no year 0") << "0000-01-01" << QDate();
    QTest::newRow("one digit") << "2027-1-03" << QDate();
    QTest::newRow("German order") << "03.01.2027" << QDate();
    QTest::newRow("a space after") << "2027-01-03 " << QDate();
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٢٠٢٧-٠١-٠٣") << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestChallenge::dateText()
{
    QFETCH(QString, text);
    QFETCH(QDate, datum);
    const std::optional<QDate> gelesen = datumLesen(text);
    QCOMPARE(gelesen.has_value(), datum.isValid());
    if (datum.isValid()) {
        QCOMPARE(*gelesen, datum);
        QCOMPARE(datumText(datum), text);
    }
}

void TestChallenge::resultLine_data()
{
    QTest::addColumn<int>("urteil");
    QTest::addColumn<bool>("konsole");
    QTest::addColumn<double>("aufsetzen");
    QTest::addColumn<double>("uebrig");
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("zeile");
    const int sicher = int(Auswertung::Urteil::Sicher), absturz = int(Auswertung::Urteil::Absturz);
    QTest::newRow("landed") << sicher << false << 3.25 << 2140.0 << 2
                            << QString::fromUtf8("Kraterfahrt 2027-01-03 · Mond · gelandet mit 3,3 m/s · 2.140 l "
                                                 "übrig · Note 2");
    QTest::newRow("landed dry") << sicher << false << 0.04 << -190.0 << 3
                                << QString::fromUtf8("Kraterfahrt 2027-01-03 · Mond · gelandet mit 0,0 m/s · -190 l "
                                                     "übrig · Note 3");
    QTest::newRow("crashed") << absturz << false << 23.44 << 0.0 << 0
                             << QString::fromUtf8("Kraterfahrt 2027-01-03 · Mond · abgestürzt mit 23,4 m/s");
    QTest::newRow("with the console")
        << sicher << true << 0.0 << 10000.0 << 1
        << QString::fromUtf8("Kraterfahrt 2027-01-03 · Mond · gelandet mit 0,0 m/s · 10.000 l übrig · Note 1 · mit "
                             "der Konsole");
}

void TestChallenge::resultLine()
{
    QFETCH(int, urteil);
    QFETCH(bool, konsole);
    QFETCH(double, aufsetzen);
    QFETCH(double, uebrig);
    QFETCH(int, note);
    QFETCH(QString, zeile);
    Auswertung flug;
    flug.urteil = Auswertung::Urteil(urteil);
    flug.konsole = konsole;
    flug.aufsetzen = aufsetzen;
    flug.uebrig = uebrig;
    flug.note = note;
    // Whatever separators the player's settings have: the line is passed on.
    vcl::FormatSettings() = {u'.', u','};
    QCOMPARE(ergebniszeile(tagesaufgabe(QDate(2027, 1, 3)), flug), zeile);
}

QTEST_MAIN(TestChallenge)
#include "tst_challenge.moc"

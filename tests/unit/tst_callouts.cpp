// The descent is called out at its altitude marks, when the parachute
// becomes usable and when the fuel runs low: only while a screen reader
// runs and the player has not turned it off (and still off after a
// restart), never sooner than two seconds after anything else was said,
// and a whole descent hears every mark, in order.
#include "Ansager.h"
#include "accessibilityrecorder.h"
#include "testsupport.h"
#include "vcl/Accessible.h"
#include "vcl/os/ScreenReader.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using testsupport::AccessibilityRecorder;
using testsupport::GameWindows;

class TestCallouts : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void altitudeMarks_data();
    void altitudeMarks();
    void fuelMarks_data();
    void fuelMarks();
    void calledOutOnlyWhenSomeoneListens_data();
    void calledOutOnlyWhenSomeoneListens();
    void parachuteOnlyWhereThereIsOne_data();
    void parachuteOnlyWhereThereIsOne();
    void twoSecondsApart();
    void eachHeardInItsOwnWords_data();
    void eachHeardInItsOwnWords();
    void wholeDescentHearsEveryMark_data();
    void wholeDescentHearsEveryMark();
    void offStaysOffAfterARestart_data();
    void offStaysOffAfterARestart();

private:
    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<GameWindows> m_windows;
};

void TestCallouts::init()
{
    // A settings store of its own for each case, as a new player's.
    m_store = std::make_unique<QTemporaryDir>();
    QVERIFY(m_store->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_store->path());
    m_windows = std::make_unique<GameWindows>();
    vcl::ScreenReader::instance()->setRunning(true);
    m_windows->spiel().ansager().setAn(true);
}

void TestCallouts::cleanup()
{
    vcl::ScreenReader::instance()->setRunning(false);
    m_windows.reset();
    m_store.reset();
}

void TestCallouts::altitudeMarks_data()
{
    QTest::addColumn<double>("vorher");
    QTest::addColumn<double>("nachher");
    QTest::addColumn<QString>("ansage");

    QTest::newRow("the start altitude is no mark") << 50000.0 << 49900.0 << "";
    QTest::newRow("passing 40 km") << 40050.0 << 39950.0 << "Höhe: 40.000 m";
    QTest::newRow("between 10 km marks") << 25000.0 << 24900.0 << "";
    QTest::newRow("passing 10 km") << 10050.0 << 9950.0 << "Höhe: 10.000 m";
    QTest::newRow("every 1000 m below 10 km") << 7010.0 << 6990.0 << "Höhe: 7.000 m";
    QTest::newRow("between 1000 m marks") << 7500.0 << 7400.0 << "";
    QTest::newRow("every 100 m below 1000 m") << 905.0 << 899.0 << "Höhe: 900 m";
    QTest::newRow("down to 100 m") << 101.0 << 99.0 << "Höhe: 100 m";
    QTest::newRow("the ground is no mark") << 50.0 << 0.0 << "";
    QTest::newRow("landing on a mark waits for passing it") << 9100.0 << 9000.0 << "";
    QTest::newRow("and passes it from there") << 9000.0 << 8990.0 << "Höhe: 9.000 m";
    QTest::newRow("two marks in one step: the lower") << 10100.0 << 8900.0 << "Höhe: 9.000 m";
    QTest::newRow("climbing past a mark") << 950.0 << 1050.0 << "";
    QTest::newRow("back to the start values") << 0.0 << 50000.0 << "";
}

void TestCallouts::altitudeMarks()
{
    QFETCH(double, vorher);
    QFETCH(double, nachher);
    QFETCH(QString, ansage);
    QCOMPARE(ansagen::hoehenansage(vorher, nachher), ansage);
}

void TestCallouts::fuelMarks_data()
{
    QTest::addColumn<double>("vorher");
    QTest::addColumn<double>("nachher");
    QTest::addColumn<QString>("ansage");

    QTest::newRow("a full tank burning") << 10000.0 << 9990.0 << "";
    QTest::newRow("down to half") << 5010.0 << 5000.0 << "Treibstoff: 50 %";
    QTest::newRow("below half, said already") << 5000.0 << 4990.0 << "";
    QTest::newRow("down to 20 %") << 2100.0 << 1900.0 << "Treibstoff: 20 %";
    QTest::newRow("down to 10 %") << 1010.0 << 1000.0 << "Treibstoff: 10 %";
    QTest::newRow("the last burn, into the negative") << 10.0 << -190.0 << "";
    QTest::newRow("the fuel command fills it up") << 300.0 << 100000.0 << "";
}

void TestCallouts::fuelMarks()
{
    QFETCH(double, vorher);
    QFETCH(double, nachher);
    QFETCH(QString, ansage);
    QCOMPARE(ansagen::treibstoffansage(vorher, nachher), ansage);
}

void TestCallouts::calledOutOnlyWhenSomeoneListens_data()
{
    QTest::addColumn<bool>("screenReader");
    QTest::addColumn<bool>("an");
    QTest::addColumn<QStringList>("gesagt");
    QTest::newRow("screen reader, call-outs on") << true << true << QStringList{"Höhe: 10.000 m"};
    QTest::newRow("no screen reader") << false << true << QStringList{};
    QTest::newRow("turned off") << true << false << QStringList{};
}

// One step on Mars from just above 10 km, at 1000 m/s, passes the mark.
void TestCallouts::calledOutOnlyWhenSomeoneListens()
{
    QFETCH(bool, screenReader);
    QFETCH(bool, an);
    QFETCH(QStringList, gesagt);

    testsupport::choose(QStringLiteral("Mars"));
    vcl::ScreenReader::instance()->setRunning(screenReader);
    m_windows->spiel().ansager().setAn(an);
    Form1->hoehe = 10050;
    AccessibilityRecorder recorder;
    Form1->Timer1->setEnabled(true);
    Form1->Timer1Timer();
    Form1->Timer1->setEnabled(false);
    QCOMPARE(recorder.announcements, gesagt);
}

void TestCallouts::parachuteOnlyWhereThereIsOne_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("gesagt");
    QTest::newRow("Mars") << "Mars" << QStringList{"Fallschirm nutzbar"};
    QTest::newRow("Europa, without a parachute") << "Europa" << QStringList{};
}

// A step that brings 101 m/s below 100 m/s (with full thrust) makes the
// parachute usable.
void TestCallouts::parachuteOnlyWhereThereIsOne()
{
    QFETCH(QString, body);
    QFETCH(QStringList, gesagt);

    testsupport::choose(body);
    Form1->hoehe = 5500;
    Form1->velocity = 101;
    AccessibilityRecorder recorder;
    Form1->treibstoffBox->setChecked(true);
    Form1->Schubregulierung->setPosition(20);
    Form1->Timer1->setEnabled(true);
    Form1->Timer1Timer();
    Form1->Timer1->setEnabled(false);
    QVERIFY(Form1->velocity < 100);
    QCOMPARE(recorder.announcements, gesagt);
}

// Two marks passed in successive steps: the second waits two seconds, and
// the altitude bar tells nothing in between.
void TestCallouts::twoSecondsApart()
{
    testsupport::choose(QStringLiteral("Mars"));
    Form1->hoehe = 1010;
    Form1->velocity = 150;
    Form1->treibstoff = 5010;
    Form1->treibstoffBox->setChecked(true);
    AccessibilityRecorder recorder;
    Form1->startKnopfClick();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.announcements.size(), 2, 5000);
    Form1->abbrechenKnopfClick();
    QCOMPARE(recorder.announcements,
             (QStringList{QStringLiteral("Höhe: 1.000 m"), QStringLiteral("Treibstoff: 50 %")}));
    const qint64 gap = recorder.announcementTimes[1] - recorder.announcementTimes[0];
    QVERIFY2(gap >= ansagen::abstandMs, qPrintable(QString::number(gap)));
    QVERIFY(recorder.values.value(Form1->HoeheAnzeige).isEmpty());
}

void TestCallouts::eachHeardInItsOwnWords_data()
{
    QTest::addColumn<QStringList>("texte");
    QTest::newRow("a key's answer, then a call-out")
        << QStringList{QStringLiteral("Düsenschub aus"), QStringLiteral("Höhe: 7.000 m")};
    QStringList viele;
    for (int i = 0; i <= 2 * vcl::announcerCount; ++i)
        viele << QStringLiteral("Zeit: %1,0 s").arg(i);
    QTest::newRow("more than the window keeps") << viele;
}

// A screen reader that falls behind reads what a notification says only
// when it comes to it: each of the latest announcements still says its own
// words then, and the window keeps no more notifications than it must.
void TestCallouts::eachHeardInItsOwnWords()
{
    QFETCH(QStringList, texte);
    AccessibilityRecorder recorder;
    for (const QString& text : texte)
        m_windows->spiel().ansager().sagen(text);
    QCOMPARE(recorder.announcements, texte);

    const qsizetype behind = std::min<qsizetype>(texte.size(), vcl::announcerCount);
    QStringList lateHeard;
    for (qsizetype i = texte.size() - behind; i < texte.size(); ++i) {
        QObject* announcer = recorder.announcers.at(i);
        QVERIFY(announcer);
        lateHeard << QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name);
    }
    QCOMPARE(lateHeard, texte.mid(texte.size() - behind));
    QCOMPARE(Form1->findChildren<QWidget*>(QStringLiteral("vcl_announcer")).size(), behind);
}

void TestCallouts::wholeDescentHearsEveryMark_data()
{
    QTest::addColumn<QString>("body");
    QTest::newRow("Mond") << "Mond";
    QTest::newRow("Mars, with its parachute call-out") << "Mars";
}

// From the start values to the ground, braking so that the marks come a
// few seconds apart (1000 m/s above 12 km, 300 m/s down to 1500 m, 30 m/s
// below, on the parachute where there is one): every mark is called out, once, in order, whatever else is said.
// The flight runs step by step on a clock of the test's own, 0,1 s a step;
// the altitude bar tells nothing meanwhile, as for a player who never
// looks at it.
void TestCallouts::wholeDescentHearsEveryMark()
{
    QFETCH(QString, body);
    testsupport::choose(body);
    Form3->Button2Click();
    qint64 jetzt = 0;
    m_windows->spiel().ansager().setUhr([&jetzt] { return jetzt; });
    Form1->HoeheAnzeige->setValueEventInterval(std::numeric_limits<int>::max());
    Form1->HoeheAnzeige->holdValueEvents();
    Form1->Schubregulierung->setPosition(20);
    AccessibilityRecorder recorder;
    Form1->Timer1->setEnabled(true);
    for (int schritt = 0; Form1->Timer1->enabled() && schritt < 20000; ++schritt) {
        const double ziel = Form1->hoehe > 12000 ? 1000 : Form1->hoehe > 1500 ? 300 : 30;
        Form1->treibstoffBox->setChecked(Form1->velocity > ziel);
        if (Form1->FallschirmKnopf->isVisibleTo(Form1))
            Form1->FallschirmKnopf->click();
        Form1->Timer1Timer();
        jetzt += 100;
    }
    Form1->Timer1->setEnabled(false);
    QVERIFY2(Form1->hoehe == 0, "the flight did not reach the ground");

    QStringList gehoert;
    for (const QString& ansage : std::as_const(recorder.announcements))
        if (ansage.startsWith(QStringLiteral("Höhe")))
            gehoert << ansage;
    QStringList marken;
    for (int marke : ansagen::hoehenmarken)
        marken << QStringLiteral("Höhe: ") + vcl::FormatFloat(QStringLiteral("##,##0"), marke) + QStringLiteral(" m");
    for (qsizetype i = 0; i < marken.size(); ++i)
        QVERIFY2(i < gehoert.size() && gehoert[i] == marken[i],
                 qPrintable(QStringLiteral("\"%1\" not heard in its turn; heard instead: %2")
                                .arg(marken[i], gehoert.mid(i).join(QStringLiteral(", ")))));
    QCOMPARE(gehoert.size(), marken.size());
}

void TestCallouts::offStaysOffAfterARestart_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("N once: off, and off after the restart") << 1 << QStringList{};
    QTest::newRow("N twice: on again, and on after it") << 2 << QStringList{QStringLiteral("Höhe: 10.000 m")};
}

// The player presses N in the flight window, quits and starts the game
// again: a step past 10 km is called out only if N left the call-outs on.
void TestCallouts::offStaysOffAfterARestart()
{
    QFETCH(int, presses);
    QFETCH(QStringList, heard);
    Form3->show();
    testsupport::choose(QStringLiteral("Mars"));
    QTest::mouseClick(Form3->Button2, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(Form1, Qt::Key_N);

    m_windows.reset();
    m_windows = std::make_unique<GameWindows>();
    testsupport::choose(QStringLiteral("Mars"));
    Form3->Button2Click();
    Form1->hoehe = 10050;
    AccessibilityRecorder recorder;
    Form1->Timer1->setEnabled(true);
    Form1->Timer1Timer();
    Form1->Timer1->setEnabled(false);
    QCOMPARE(recorder.announcements, heard);
}

QTEST_MAIN(TestCallouts)
#include "tst_callouts.moc"

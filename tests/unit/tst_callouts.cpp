// The flight window's call-outs: only while a screen reader runs and the
// player has not turned them off (and still off after a restart), each in
// its own words however far behind the screen reader is, and a whole descent
// flown in the window hears every mark, in order. When each is said is
// Ansageplan's, tested in tst_ansageplan.
#include "Ansager.h"
#include "accessibilityrecorder.h"
#include "testsupport.h"
#include "vcl/Accessible.h"
#include "vcl/os/ScreenReader.h"

#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::AccessibilityRecorder;
using testsupport::GameWindows;

class TestCallouts : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fuelMarks_data();
    void fuelMarks();
    void calledOutOnlyWhenSomeoneListens_data();
    void calledOutOnlyWhenSomeoneListens();
    void parachuteOnlyWhereThereIsOne_data();
    void parachuteOnlyWhereThereIsOne();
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
    QTest::newRow("Europa, without a parachute: the speed") << "Europa" << QStringList{"Unter 100 m/s"};
}

// A step that brings 101 m/s below 100 m/s (with full thrust) makes the
// parachute usable, where there is one.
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
    QTest::newRow("Mars, on its parachute") << "Mars";
}

// From the start values to the ground, braking so that the marks come a
// few seconds apart (1000 m/s above 12 km, 300 m/s down to 1500 m, 30 m/s
// below, on the parachute where there is one): the marks are heard in
// order, every 10 km, every 1000 m below 10 km and every 100 m below 1000 m
// among them, each once, from 1000 m down with the speed of the step that
// crossed it. The flight runs step by step on a clock of the test's own,
// 0,1 s a step.
void TestCallouts::wholeDescentHearsEveryMark()
{
    QFETCH(QString, body);
    testsupport::choose(body);
    Form3->Button2Click();
    qint64 jetzt = 0;
    m_windows->spiel().ansager().setUhr([&jetzt] { return jetzt; });
    Form1->Schubregulierung->setPosition(20);
    AccessibilityRecorder recorder;
    Form1->Timer1->setEnabled(true);
    QHash<int, QString> geschwindigkeit;  // at each 10 m below 1000 m, as the marks round it
    for (int schritt = 0; Form1->Timer1->enabled() && schritt < 20000; ++schritt) {
        const double ziel = Form1->hoehe > 12000 ? 1000 : Form1->hoehe > 1500 ? 300 : 30;
        Form1->treibstoffBox->setChecked(Form1->velocity > ziel);
        if (Form1->FallschirmKnopf->isVisibleTo(Form1))
            Form1->FallschirmKnopf->click();
        const double vorher = Form1->hoehe;
        Form1->Timer1Timer();
        for (int marke = 10; marke <= 1000; marke += 10)
            if (vorher >= marke && Form1->hoehe < marke)
                geschwindigkeit[marke] = vcl::FormatFloat(QStringLiteral("#,##0"), Form1->velocity);
        jetzt += 100;
    }
    Form1->Timer1->setEnabled(false);
    QVERIFY2(Form1->hoehe == 0, "the flight did not reach the ground");

    static const QRegularExpression marke(QStringLiteral("^(?:Höhe: ([\\d.]+) m|([\\d.]+) m, (-?[\\d.]+) m/s)"));
    QList<int> gehoert;
    for (const QString& ansage : std::as_const(recorder.announcements)) {
        const auto m = marke.match(ansage);
        if (!m.hasMatch())
            continue;
        const int hoehe = QString(m.captured(1) + m.captured(2)).remove(u'.').toInt();
        QVERIFY2(gehoert.isEmpty() || hoehe < gehoert.last(), qPrintable(ansage + QStringLiteral(" out of order")));
        if (!m.captured(2).isEmpty())
            QCOMPARE(m.captured(3), geschwindigkeit.value(hoehe));
        gehoert << hoehe;
    }
    QList<int> marken;
    for (int m = 40000; m >= 100; m -= m > 10000 ? 10000 : m > 1000 ? 1000 : 100)
        marken << m;
    for (int m : marken)
        QVERIFY2(gehoert.contains(m), qPrintable(QStringLiteral("%1 m not heard").arg(m)));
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

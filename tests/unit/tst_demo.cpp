// The demonstration lands in the real flight window exactly as the pilot
// lands headless, moving the controls a player moves and called out as any
// flight is, and never counts as a best; a key or a click hands the flight
// over at once, and the player flies on from exactly that state; --demo
// starts it from the command line.
#include "Ansager.h"
#include "Bestwerte.h"
#include "Pilot.h"
#include "Settings.h"
#include "Vorfuehrung.h"
#include "accessibilityrecorder.h"
#include "testsupport.h"
#include "vcl/os/ScreenReader.h"

#include <QTemporaryDir>
#include <QtTest>

using testsupport::AccessibilityRecorder;
using testsupport::GameWindows;

namespace {

// The lander as the flight window holds it: 17 digits tell every double
// apart, so equal texts are equal bits.
QByteArray zustand(const lander::Zustand& z)
{
    QByteArray text;
    for (const double x : {z.zeit, z.hoehe, z.velocity, z.treibstoff})
        text += QByteArray::number(x, 'g', 17) + ' ';
    return text + (z.fallschirm ? "open" : "stowed");
}

lander::Zustand start(const Himmelskoerper& k)
{
    lander::Zustand z;
    z.g = k.g;
    z.startwerteLaden();
    return z;
}

// Ticks the step timer as its timeout does, until it stops or `schritte`.
int fliegen(int schritte = 100000)
{
    int i = 0;
    for (; i < schritte && Form1->Timer1->enabled(); ++i)
        Form1->Timer1Timer();
    return i;
}

}  // namespace

class TestDemo : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void landsAsHeadless_data();
    void landsAsHeadless();
    void handedOverAtOnce_data();
    void handedOverAtOnce();
    void fromTheCommandLine();
    void afterTheDescribedInTabOrder();

private:
    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<GameWindows> m_windows;
    qint64 m_uhr = 0;
};

void TestDemo::init()
{
    m_store = std::make_unique<QTemporaryDir>();
    QVERIFY(m_store->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_store->path());
    // Where the store is the registry (Windows), no path moves it: no best
    // another test left may be taken for the pilot's.
    settings::open()->remove(freieBestwerte);
    m_windows = std::make_unique<GameWindows>();
    vcl::ScreenReader::instance()->setRunning(true);
    m_windows->spiel().ansager().setAn(true);
    // A step lasts 100 ms on the call-outs' clock, however fast the test.
    m_uhr = 0;
    m_windows->spiel().ansager().setUhr([this] { return m_uhr; });
    connect(Form1, &TForm1::tickBeendet, this, [this] { m_uhr += 100; });
}

void TestDemo::cleanup()
{
    vcl::ScreenReader::instance()->setRunning(false);
    m_windows.reset();
    m_store.reset();
}

void TestDemo::landsAsHeadless_data()
{
    QTest::addColumn<int>("koerper");
    for (std::size_t i = 0; i < katalog().size(); ++i)
        QTest::newRow(katalog()[i].name.toUtf8()) << int(i);
}

void TestDemo::landsAsHeadless()
{
    QFETCH(int, koerper);
    const Himmelskoerper& k = katalog()[std::size_t(koerper)];
    AccessibilityRecorder gehoert;
    int schalter = 0, regler = 0;
    connect(Form1->treibstoffBox, &QCheckBox::toggled, this, [&] { ++schalter; });
    connect(Form1->Schubregulierung, &QSlider::valueChanged, this, [&] { ++regler; });

    testsupport::choose(k.name);
    Form3->VorfuehrungKnopf->click();
    QVERIFY(m_windows->spiel().vorfuehrung().laeuft());
    QVERIFY(Form1->isVisible());
    fliegen();

    const pilot::Flug kopflos = pilot::fliegen(start(k), lander::freierFlug, k.fallschirmKnopf);
    QCOMPARE(zustand(*Form1), zustand(kopflos.ende));
    QVERIFY(Form1->velocity <= pilot::zielGeschwindigkeit);
    QCOMPARE(Form1->Meldung->caption(), meldungSicher);
    // The controls moved as the pilot's hand moved them.
    QVERIFY2(schalter >= 1 && regler >= 1, QByteArray::number(schalter) + " " + QByteArray::number(regler));
    QVERIFY(!m_windows->spiel().vorfuehrung().laeuft());
    // Heard as any flight, and told first whose it is.
    const qsizetype wessen = gehoert.announcements.indexOf(
        QStringLiteral("Vorführung: Der Pilot fliegt. Eine Taste oder ein Klick übernimmt den Flug."));
    QVERIFY(wessen >= 0);
    QVERIFY(gehoert.announcements.indexOf(QStringLiteral("Höhe: 40.000 m")) > wessen);
    QVERIFY(gehoert.announcements.contains(QStringLiteral("Höhe: 10.000 m")));

    // The report says whose landing it was, and it is nobody's best.
    Form1->Timer3Timer();
    QCOMPARE(flugbericht()->wertung().spielart, QStringLiteral("Vorführung"));
    QVERIFY(flugbericht()->wertung().ablage.isEmpty());
    QVERIFY(!bestwertLesen(k.name));
}

void TestDemo::handedOverAtOnce_data()
{
    QTest::addColumn<QString>("koerper");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<QString>("hand");
    QTest::newRow("the key D, falling") << "Mond" << 120 << "D";
    QTest::newRow("the key +, coasting") << "Kepler-452b" << 300 << "+";
    QTest::newRow("the key of a call-out") << "Mars" << 50 << "H";
    QTest::newRow("a click on the throttle") << "Venus" << 200 << "regler";
    QTest::newRow("a click on Stop") << "Merkur" << 400 << "stop";
}

void TestDemo::handedOverAtOnce()
{
    QFETCH(QString, koerper);
    QFETCH(int, schritt);
    QFETCH(QString, hand);
    const Himmelskoerper& k = *katalogSuchen(koerper);
    Form3->show();
    testsupport::choose(k.name);
    Form3->VorfuehrungKnopf->click();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCOMPARE(fliegen(schritt), schritt);

    // Where the pilot had the flight at that step, headless.
    lander::Zustand kopflos = start(k);
    pilot::Pilot pilot(lander::freierFlug, k.fallschirmKnopf);
    pilot::Bedienung zug;
    for (int i = 0; i <= schritt; ++i) {
        zug = pilot.steuern(kopflos, zug);
        if (i < schritt)
            pilot::fliegeSchritt(kopflos, zug, lander::freierFlug);
        zug.fallschirm = false;
    }
    QCOMPARE(zustand(*Form1), zustand(kopflos));
    QCOMPARE(Form1->treibstoffBox->checked(), zug.duese);
    QCOMPARE(Form1->Schubregulierung->position(), zug.schub);

    if (hand == u"regler")
        QTest::mouseClick(Form1->Schubregulierung, Qt::LeftButton, {}, QPoint(5, 5));
    else if (hand == u"stop")
        QTest::mouseClick(Form1->abbrechenKnopf, Qt::LeftButton);
    else
        QTest::keyClick(Form1->resetKnopf, hand == u"+" ? Qt::Key_Plus : Qt::Key(hand.at(0).unicode()));
    QVERIFY(!m_windows->spiel().vorfuehrung().laeuft());
    QVERIFY(m_windows->spiel().vorfuehrung().geflogen());
    QCOMPARE(zustand(*Form1), zustand(kopflos));
    QCOMPARE(Form1->ausgabeVorfuehrung->caption(), QStringLiteral("Vorführung übernommen: Du fliegst."));

    // The player flies on, hands off the controls as they now stand: the
    // steps go on from that state as the step alone takes them.
    Form1->Timer1->setEnabled(true);
    lander::Steuer steuer{Form1->treibstoffBox->checked(), Form1->Schubregulierung->position()};
    const int weiter = fliegen(100);
    for (int i = 0; i < weiter; ++i)
        lander::schritt(kopflos, steuer);
    QCOMPARE(zustand(*Form1), zustand(kopflos));
    Form1->Timer1->setEnabled(false);
}

void TestDemo::fromTheCommandLine()
{
    m_windows.reset();
    m_windows = std::make_unique<GameWindows>(Spiel::Teile{.ton = false, .vorfuehrung = QStringLiteral("Venus")});
    QVERIFY(!m_windows->spiel().vorfuehrung().laeuft());
    // Once the menu is up.
    QTRY_VERIFY(m_windows->spiel().vorfuehrung().laeuft());
    QCOMPARE(Form3->PlanetenAuswahl->text(), QStringLiteral("Venus"));
    QCOMPARE(Form1->g, katalogSuchen(QStringLiteral("Venus"))->g);
    QVERIFY(Form1->isVisible() && Form1->Timer1->enabled());
    Form1->Timer1->setEnabled(false);
}

void TestDemo::afterTheDescribedInTabOrder()
{
    const QList<QWidget*> kette = {Form3->Button1,         Form3->Button2,       Form3->Button3,
                                   Form3->PlanetenAuswahl, Form3->Button4,       Form3->TonBox,
                                   Form3->SpielartAuswahl, Form3->LaufbahnKnopf, Form3->VorfuehrungKnopf};
    Form3->LaufbahnKnopf->setVisible(true);
    Form3->show();
    QCOMPARE(testsupport::focusOrder(kette), kette);
}

QTEST_MAIN(TestDemo)
#include "tst_demo.moc"

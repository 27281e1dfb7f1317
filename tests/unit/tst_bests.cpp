// The report keeps the better of two landings as the body's best, whichever
// comes first, and a bad settings store costs at most the stored bests.
#include "Bestwerte.h"
#include "Settings.h"
#include "flights.h"
#include "testsupport.h"

#include <QSettings>
#include <QtTest>

using testsupport::fly;
using testsupport::GameWindows;
using testsupport::landen;

class TestBests : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A store of its own for each case.
        m_store = std::make_unique<QTemporaryDir>();
        QVERIFY(m_store->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_store->path());
        // Where the store is the registry (Windows), no path moves it.
        settings::open()->remove(QStringLiteral("Bestwerte"));
        m_windows = std::make_unique<GameWindows>();
    }
    void cleanup()
    {
        m_windows.reset();
        m_store.reset();
    }

    void bestLanding();
    void betterOfTwoLandings_data();
    void betterOfTwoLandings();
    void damagedStore_data();
    void damagedStore();

private:
    QString storeFile() const { return settings::open()->fileName(); }

    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<GameWindows> m_windows;
};

void TestBests::bestLanding()
{
    fly(QStringLiteral("Mars"), 1500, 90, true);
    Form1->Timer3Timer();
    QCOMPARE(Form4->auswertung().urteil, Auswertung::Urteil::Sicher);
    QVERIFY(Form4->ausgabeBestwert->caption().contains(QStringLiteral("Neuer Bestwert")));
    const auto best = bestwertLesen(QStringLiteral("Mars"));
    QVERIFY(best);
    QCOMPARE(best->aufsetzen, Form1->velocity);
    QCOMPARE(Form4->Kennzahlen->cell(TForm4::Note, 2), Form4->Kennzahlen->cell(TForm4::Note, 1));

    // The same flight again beats nothing; a console flight never counts.
    fly(QStringLiteral("Mars"), 1500, 90, true);
    Form1->Timer3Timer();
    QVERIFY(Form4->ausgabeBestwert->caption().isEmpty());
    testsupport::choose(QStringLiteral("Mars"));
    Form3->Button2Click();
    Form1->startKnopfClick();
    Form2->konsoleBefehl = QStringLiteral("win");
    Form1->Timer1Timer();
    Form1->Timer1Timer();
    Form1->Timer3Timer();
    QVERIFY(Form4->auswertung().konsole);
    QVERIFY(!Form4->ausgabeBestwert->caption().contains(QStringLiteral("Neuer Bestwert")));
    QCOMPARE(bestwertLesen(QStringLiteral("Mars"))->aufsetzen, best->aufsetzen);
}

void TestBests::betterOfTwoLandings_data()
{
    QTest::addColumn<double>("ersteV");
    QTest::addColumn<double>("ersterTank");
    QTest::addColumn<double>("zweiteV");
    QTest::addColumn<double>("zweiterTank");
    QTest::addColumn<bool>("zweiteBesser");

    // 9 and 12 m/s with a full tank both grade 3; 1,5 m/s grades 1.
    QTest::newRow("softer, then harder: the first stays") << 9.0 << 9000.0 << 12.0 << 9000.0 << false;
    QTest::newRow("harder, then softer: the second replaces it") << 12.0 << 9000.0 << 9.0 << 9000.0 << true;
    QTest::newRow("a better grade, then a worse") << 1.5 << 9000.0 << 12.0 << 9000.0 << false;
    QTest::newRow("a worse grade, then a better") << 12.0 << 9000.0 << 1.5 << 9000.0 << true;
    QTest::newRow("as soft, less fuel left") << 9.0 << 9000.0 << 9.0 << 6000.0 << false;
    QTest::newRow("as soft, more fuel left") << 9.0 << 6000.0 << 9.0 << 9000.0 << true;
    QTest::newRow("a crash after a landing") << 9.0 << 9000.0 << 40.0 << 9000.0 << false;
}

// Two landings on Mars, one after the other: the report of the second says
// whether it is a new best, and its best column shows the better of the two,
// as the store does.
void TestBests::betterOfTwoLandings()
{
    QFETCH(double, ersteV);
    QFETCH(double, ersterTank);
    QFETCH(double, zweiteV);
    QFETCH(double, zweiterTank);
    QFETCH(bool, zweiteBesser);

    landen(QStringLiteral("Mars"), ersteV, ersterTank);
    QVERIFY(Form4->ausgabeBestwert->caption().contains(QStringLiteral("Neuer Bestwert")));
    const Auswertung erste = Form4->auswertung();
    landen(QStringLiteral("Mars"), zweiteV, zweiterTank);
    const Auswertung zweite = Form4->auswertung();
    QCOMPARE(Form4->ausgabeBestwert->caption().contains(QStringLiteral("Neuer Bestwert")), zweiteBesser);

    const Auswertung& besser = zweiteBesser ? zweite : erste;
    QCOMPARE(Form4->Kennzahlen->cell(TForm4::Aufsetzen, 2),
             vcl::FormatFloat(musterGeschwindigkeit, besser.aufsetzen) + QStringLiteral(" m/s"));
    QCOMPARE(Form4->Kennzahlen->cell(TForm4::Uebrig, 2),
             vcl::FormatFloat(musterTreibstoff, besser.uebrig) + QStringLiteral(" l"));
    const auto best = bestwertLesen(QStringLiteral("Mars"));
    QVERIFY(best);
    QCOMPARE(best->aufsetzen, besser.aufsetzen);
    QCOMPARE(best->uebrig, besser.uebrig);
}

void TestBests::damagedStore_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("directory");  // a folder where the file should be

    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[[[=\x01\n\x80", 10) << false;
    QTest::newRow("words for numbers") << QByteArray("[Bestwerte]\nMars\\Note=gut\nMars\\Aufsetzen=sanft\n") << false;
    QTest::newRow("not a number") << QByteArray("[Bestwerte]\nMars\\Note=3\nMars\\Aufsetzen=nan\n"
                                                "Mars\\Treibstoff=9700\nMars\\Landezeit=100\n")
                                  << false;
    QTest::newRow("grade that does not fit") << QByteArray("[Bestwerte]\nMars\\Note=1\nMars\\Aufsetzen=14\n"
                                                           "Mars\\Treibstoff=0\nMars\\Landezeit=100\n")
                                             << false;
    QTest::newRow("a crash as best") << QByteArray("[Bestwerte]\nMars\\Note=5\nMars\\Aufsetzen=300\n"
                                                   "Mars\\Treibstoff=0\nMars\\Landezeit=100\n")
                                     << false;
    QTest::newRow("half written") << QByteArray("[Bestwerte]\nMars\\Note=1\nMars\\Aufs") << false;
    QTest::newRow("unreadable and unwritable") << QByteArray() << true;
}

void TestBests::damagedStore()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, directory);
#ifdef Q_OS_WIN
    QSKIP("the store is the registry here, not a file that can be damaged");
#endif
    const QString path = storeFile();
    QDir().mkpath(QFileInfo(path).path());
    if (directory) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QVERIFY(!bestwertLesen(QStringLiteral("Mars")));

    // The game flies and reports as usual; only the best may be lost.
    fly(QStringLiteral("Mars"), 1500, 90, true);
    Form1->Timer3Timer();
    QVERIFY(Form4->isVisible());
    QCOMPARE(Form4->auswertung().urteil, Auswertung::Urteil::Sicher);
    QCOMPARE(Form4->auswertung().aufsetzen, Form1->velocity);
    QVERIFY(!Form4->Kennzahlen->cell(TForm4::Note, 1).isEmpty());
    if (directory) {
        QVERIFY(!Form4->ausgabeBestwert->caption().contains(QStringLiteral("Neuer Bestwert")));
        QVERIFY(QDir().rmdir(path));
    } else {
        // A file that could be written holds the new best.
        QVERIFY(bestwertLesen(QStringLiteral("Mars")));
    }
}

QTEST_MAIN(TestBests)
#include "tst_bests.moc"

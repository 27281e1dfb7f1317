// A body choice finds its entry exactly and applies picture, gravity and
// parachute button in that order; a picture that will not load changes nothing.
#include "testsupport.h"

#include <QtTest>

#include <QTemporaryDir>

using testsupport::GameWindows;
using testsupport::MessageBoxCatcher;
using testsupport::choose;

// Makes choices in the main menu's list through choose and reads the outcome from Form1's fields
// and widgets. Fresh windows are put together for each test and data row, so no choice carries
// over to the next. The rows for choosing are built from katalog() itself, while lookup pins a few
// gravities by number. brokenPicture moves to another directory to make a picture fail, and
// cleanup moves back.
class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void init() { m_windows = std::make_unique<GameWindows>(); }
    void cleanup()
    {
        m_windows.reset();
        // Undone here rather than in brokenPicture, so that it also happens when a failed check
        // leaves that test early.
        QDir::setCurrent(m_runDir);
    }
    void initTestCase() { m_runDir = QDir::currentPath(); }

    void lookup_data();
    void lookup();
    void choosing_data();
    void choosing();
    void parachuteButtonFollowsTheChoice();
    void choiceDuringAFlightChangesGravityOnly();
    void brokenPicture_data();
    void brokenPicture();

private:
    std::unique_ptr<GameWindows> m_windows;
    QString m_runDir;
};

void TestCatalogue::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("g");
    QTest::newRow("Mond") << "Mond" << true << 1.62;
    QTest::newRow("Kepler-452b") << "Kepler-452b" << true << 18.5;
    QTest::newRow("Kepler-186f") << "Kepler-186f" << true << 11.98;
    QTest::newRow("lower case") << "mond" << false << 0.0;
    QTest::newRow("trailing space") << "Mond " << false << 0.0;
    QTest::newRow("file name is no key") << "186f" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
}

void TestCatalogue::lookup()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(double, g);
    const Himmelskoerper* eintrag = katalogSuchen(text);
    QCOMPARE(eintrag != nullptr, found);
    if (eintrag)
        QCOMPARE(eintrag->g, g);
}

void TestCatalogue::choosing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("g");
    QTest::addColumn<bool>("fallschirmKnopf");
    for (const Himmelskoerper& eintrag : katalog())
        QTest::newRow(qPrintable(eintrag.name)) << eintrag.name << eintrag.g << eintrag.fallschirmKnopf;
}

void TestCatalogue::choosing()
{
    QFETCH(QString, name);
    QFETCH(double, g);
    QFETCH(bool, fallschirmKnopf);
    const quint64 before = Form1->PlanetAnzeige->pictureKey();
    choose(name);
    QVERIFY(Form1->PlanetAnzeige->pictureKey() != before);
    QCOMPARE(Form1->PlanetAnzeige->pictureSize(), QSize(100, 100));
    QCOMPARE(Form1->g, g);
    QCOMPARE(Form1->FallschirmKnopf->isVisibleTo(Form1), fallschirmKnopf);
    QVERIFY(Form1->startKnopf->isVisibleTo(Form1));
    QVERIFY(Form1->abbrechenKnopf->isVisibleTo(Form1));
    QVERIFY(Form1->resetKnopf->isVisibleTo(Form1));
    QCOMPARE(Form1->caption(), name + QStringLiteral("-landungssimulation"));
    QCOMPARE(Form1->Label1->caption(), name + QStringLiteral("-landung"));
}

void TestCatalogue::parachuteButtonFollowsTheChoice()
{
    QVERIFY(!Form1->FallschirmKnopf->isVisibleTo(Form1));
    // Covers changes both ways: a button that is shown but not hidden again fails at Mond, the
    // second step.
    const std::pair<const char*, bool> sequence[] = {
        {"Mars", true}, {"Mond", false}, {"Mars", true}, {"Europa", false}, {"Venus", true}, {"Europa", false}};
    for (const auto& [name, shown] : sequence) {
        choose(QString::fromLatin1(name));
        QCOMPARE(Form1->FallschirmKnopf->isVisibleTo(Form1), shown);
    }
}

void TestCatalogue::choiceDuringAFlightChangesGravityOnly()
{
    choose(QStringLiteral("Mars"));
    // Set after the Mars choice, so that only the Venus choice could disturb them.
    Form1->hoehe = 30000;
    Form1->velocity = 300;
    Form1->fallschirm = true;
    Form1->Timer1->setEnabled(true);
    choose(QStringLiteral("Venus"));
    QCOMPARE(Form1->g, 8.87);
    QCOMPARE(Form1->hoehe, 30000.0);
    QCOMPARE(Form1->velocity, 300.0);
    QVERIFY(Form1->fallschirm);
    QVERIFY(Form1->Timer1->enabled());
    // With the parachute off, one step adds a tenth of the new gravity: 300 + 0.887 = 300.887.
    Form1->fallschirm = false;
    berechnen();
    QCOMPARE(Form1->velocity, 300 + 8.87 / 10);
}

void TestCatalogue::brokenPicture_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not a picture") << QByteArray("this is no picture") << true;
    // The length is given because the bytes hold zeros, at which a plain C string would end. 8
    // bytes of signature, 4 of chunk length and 4 of chunk type make 16, so the file breaks off
    // before the header's data.
    QTest::newRow("truncated PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << true;
}

void TestCatalogue::brokenPicture()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    choose(QStringLiteral("Mars"));
    const quint64 marsPicture = Form1->PlanetAnzeige->pictureKey();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The picture is looked up in the current directory, so Mars had to be chosen before this
    // move.
    QVERIFY(QDir::setCurrent(dir.path()));
    // The file closes at the end of this block, which puts its content on disk before the choice
    // reads it.
    if (exists) {
        QFile file(QStringLiteral("Mond.png"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Has to exist before the choice: the error box runs its own event loop inside choose, and
    // that call returns only once the box is closed.
    MessageBoxCatcher boxes;
    Form1->Timer1->setEnabled(false);
    choose(QStringLiteral("Mond"));
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.icons.first(), QMessageBox::Critical);
    QVERIFY(boxes.texts.first().contains(QStringLiteral("Mond.png")));
    // The rest of the handler did not run, and the old choice stands.
    QCOMPARE(Form1->g, 3.69);
    QVERIFY(Form1->FallschirmKnopf->isVisibleTo(Form1));
    QCOMPARE(Form1->PlanetAnzeige->pictureKey(), marsPicture);
    QCOMPARE(Form1->caption(), QStringLiteral("Mars-landungssimulation"));

    // The event loop carries on.
    Form1->resize(300, 200);
    // Waits with the event loop running until the outer width is 1019, which a stalled loop would
    // not bring about.
    QTRY_COMPARE(Form1->outerWidth(), 1019);
}

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"

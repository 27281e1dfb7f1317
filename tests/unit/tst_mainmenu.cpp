// The main menu starts a flight only for a body in the catalogue, always
// resets the simulation window, opens its documents through the desktop and
// quits the game.
#include "testsupport.h"
#include "vcl/os/Shell.h"

#include <QtTest>

#include <QTemporaryDir>

using testsupport::choose;
using testsupport::GameWindows;
using testsupport::MessageBoxCatcher;

class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_runDir = QDir::currentPath(); }
    void init() { m_windows = std::make_unique<GameWindows>(); }
    void cleanup()
    {
        vcl::setShellOpener({});
        m_windows.reset();
        QDir::setCurrent(m_runDir);
    }

    void layout();
    void startBeforeAnyChoice();
    void startTwiceResetsTheRunningFlight();
    void missingPicturesStillStartButNoFlight();
    void documents_data();
    void documents();
    void quitHidesEveryWindow();

private:
    std::unique_ptr<GameWindows> m_windows;
    QString m_runDir;
};

void TestMainMenu::layout()
{
    QCOMPARE(Form3->size(), QSize(784, 412));
    QCOMPARE(Form3->Image1->pictureSize(), QSize(800, 450));
    QCOMPARE(Form3->Image2->pictureSize(), QSize(250, 250));
    QCOMPARE(Form3->Image3->pictureSize(), QSize(250, 70));
    QCOMPARE(Form3->Button2->geometry(), QRect(543, 74, 233, 74));
    QCOMPARE(Form3->PlanetenAuswahl->geometry(), QRect(543, 154, 233, 22));
    QCOMPARE(Form3->Button4->caption(), QStringLiteral("Programmablauf - benötigt PAPDesigner - WIP"));
    QCOMPARE(Form3->Label2->caption(), QStringLiteral("Landungssimulation"));
    QCOMPARE(Form3->Button2->palette().color(QPalette::ButtonText), QColor(0, 255, 255));
    QStringList items;
    for (int i = 0; i < Form3->PlanetenAuswahl->count(); ++i)
        items << Form3->PlanetenAuswahl->itemText(i);
    QCOMPARE(items, (QStringList{"Mond", "Mars", "Merkur", "Venus", "Europa", "Kepler-186f", "Kepler-452b"}));
    QVERIFY(!Form3->PlanetenAuswahl->isEditable());
    QVERIFY(Form3->doubleBuffered());
    const QList<QWidget*> chain = {Form3->Button1, Form3->Button2, Form3->Button3, Form3->PlanetenAuswahl,
                                   Form3->Button4};
    QCOMPARE(testsupport::focusOrder(chain), chain);
}

void TestMainMenu::startBeforeAnyChoice()
{
    Form1->velocity = 12;
    Form1->fallschirm = true;
    QTest::mouseClick(Form3->Button2, Qt::LeftButton);
    QCOMPARE(Form3->ProblemAusgabe->caption(), QStringLiteral("Kein gültiger Planet ausgewählt!"));
    QVERIFY(!Form1->isVisible());
    // The state is reset all the same.
    QCOMPARE(Form1->velocity, 1000.0);
    QVERIFY(!Form1->fallschirm);
    QCOMPARE(Form1->g, 0.0);
}

void TestMainMenu::startTwiceResetsTheRunningFlight()
{
    choose(QStringLiteral("Kepler-186f"));
    QTest::mouseClick(Form3->Button2, Qt::LeftButton);
    QCOMPARE(Form3->ProblemAusgabe->caption(), QStringLiteral("Simulationsprogramm gestartet"));
    QVERIFY(Form1->isVisible());
    QTest::mouseClick(Form1->startKnopf, Qt::LeftButton);
    QTRY_VERIFY(Form1->zeit > 0.15);
    Form1->velocity = 20;
    QTest::mouseClick(Form1->FallschirmKnopf, Qt::LeftButton);
    QVERIFY(Form1->fallschirm);

    QTest::mouseClick(Form3->Button2, Qt::LeftButton);
    QCOMPARE(Form1->zeit, 0.0);
    QCOMPARE(Form1->velocity, 1000.0);
    QVERIFY(!Form1->fallschirm);
    QCOMPARE(Form1->Fallschirmlabel->caption(), QStringLiteral("Fallschirm nicht ausgefahren"));
    QCOMPARE(Form1->FallschirmNutzbarkeit->caption(), QStringLiteral("Fallschirm nicht nutzbar"));
    QCOMPARE(Form1->FallschirmNutzbarkeit->fontColor(), vcl::clRed);
    QCOMPARE(Form1->ausgabeGeschwindigkeit->caption(), QStringLiteral("Geschw.: 1.000,00 m/s"));
    QCOMPARE(Form1->g, 11.98);
    // Start neither stops nor starts the step timer.
    QVERIFY(Form1->Timer1->enabled());
}

void TestMainMenu::missingPicturesStillStartButNoFlight()
{
    QTemporaryDir empty;
    QVERIFY(QDir::setCurrent(empty.path()));
    MessageBoxCatcher boxes;
    choose(QStringLiteral("Mars"));
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(Form1->g, 0.0);
    QVERIFY(!Form1->startKnopf->isVisibleTo(Form1));
    QCOMPARE(Form1->caption(), QStringLiteral("Kraterfahrtssimulation"));

    QTest::mouseClick(Form3->Button2, Qt::LeftButton);
    QCOMPARE(Form3->ProblemAusgabe->caption(), QStringLiteral("Simulationsprogramm gestartet"));
    QVERIFY(Form1->isVisible());
    QVERIFY(!Form1->startKnopf->isVisible());
}

void TestMainMenu::documents_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::newRow("Hilfe") << "Button3"
                           << "Programmhilfe.pdf";
    QTest::newRow("Programmablauf") << "Button4"
                                    << "Programmablauf.pap";
}

void TestMainMenu::documents()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    // Opened where the game runs, whatever that directory is.
    QTemporaryDir current;
    QVERIFY(current.isValid() && QDir::setCurrent(current.path()));
    QStringList opened;
    vcl::setShellOpener([&](const QString& path) { opened << path; });
    MessageBoxCatcher boxes;
    QTest::mouseClick(Form3->findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(opened, QStringList{QFileInfo(current.path()).canonicalFilePath() + QLatin1Char('/') + file});
    // Whether the file is there or not, the menu says nothing.
    QVERIFY(boxes.texts.isEmpty());
}

void TestMainMenu::quitHidesEveryWindow()
{
    Form3->show();
    Form1->show();
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QTest::mouseClick(Form3->Button1, Qt::LeftButton);
    QVERIFY(!Form3->isVisible());
    QVERIFY(!Form1->isVisible());
    QVERIFY(!Form2->isVisible());
}

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"

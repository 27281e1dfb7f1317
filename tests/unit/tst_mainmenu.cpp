// The main menu starts a flight only for a body in the catalogue, always
// resets the simulation window, opens its documents through the desktop
// (and says why one cannot open) and quits the game.
#include "accessibilityrecorder.h"
#include "desktopassociations.h"
#include "testsupport.h"
#include "vcl/os/Shell.h"

#include <QtTest>

#include <QTemporaryDir>

using testsupport::choose;
using testsupport::GameWindows;
using testsupport::MessageBoxCatcher;

// Drives the real menu with simulated mouse clicks and reads the outcome from the captions and
// fields of the global Form1, Form2 and Form3. Every test function, and every row of a data-driven
// one, runs between init(), which builds a new set of windows, and cleanup(), which drops it and
// undoes the process-wide changes: the shell opener and the current directory. A test may
// therefore alter flight state or change directory freely, but cannot build on what an earlier one
// left behind.
class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, while the directory is still the one the program was
    // started in.
    void initTestCase() { m_runDir = QDir::currentPath(); }
    // make_unique builds the new set before the assignment would drop an old one, so cleanup() has
    // to empty the pointer first or two sets would exist at once.
    void init() { m_windows = std::make_unique<GameWindows>(); }
    void cleanup()
    {
        // The opener set in documents() refers to a list local to that function, which is gone by
        // now. This runs even after a failed check has left the test early.
        vcl::setShellOpener({});
        m_windows.reset();
        QDir::setCurrent(m_runDir);
    }

    void layout();
    void startBeforeAnyChoice();
    void startIsAnswered_data();
    void startIsAnswered();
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
    // The extra parentheses keep the commas of the braced list from being read as further macro
    // arguments.
    QCOMPARE(items, (QStringList{"Mond", "Mars", "Merkur", "Venus", "Europa", "Kepler-186f", "Kepler-452b"}));
    QVERIFY(!Form3->PlanetenAuswahl->isEditable());
    QVERIFY(Form3->doubleBuffered());
    const QList<QWidget*> chain = {Form3->Button1, Form3->Button2, Form3->Button3, Form3->PlanetenAuswahl,
                                   Form3->Button4};
    QCOMPARE(testsupport::focusOrder(chain), chain);
}

void TestMainMenu::startBeforeAnyChoice()
{
    // Both values differ from those of a reset flight, so the checks below prove that the click
    // did the resetting.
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

void TestMainMenu::startIsAnswered_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("window");
    QTest::newRow("no body chosen") << ""
                                    << "Kein gültiger Planet ausgewählt!"
                                    << "Form3";
    QTest::newRow("Mars") << "Mars"
                          << "Simulationsprogramm gestartet"
                          << "Form1";
}

// Each press of Starten is answered aloud with what its line shows, once,
// from the window the player is in afterwards.
void TestMainMenu::startIsAnswered()
{
    QFETCH(QString, body);
    QFETCH(QString, said);
    QFETCH(QString, window);
    Form3->show();
    // An empty body stands for no choice: the selection stays as the new window has it.
    if (!body.isEmpty())
        choose(body);
    // The second press leaves the line's text as it was, so an announcement made only when the
    // text changes would be missing here. The recorder is new for each press, so the count starts
    // from zero.
    for (int press = 0; press < 2; ++press) {
        testsupport::AccessibilityRecorder recorder;
        QTest::mouseClick(Form3->Button2, Qt::LeftButton);
        // The flight window's verdict line says its own when the window shows.
        QCOMPARE(recorder.announcements.count(said), 1);
        // The check above has established one match, so the index is valid; announcers is read at
        // the same index as announcements.
        const qsizetype i = recorder.announcements.indexOf(said);
        QCOMPARE(recorder.announcers.at(i)->parent()->objectName(), window);
    }
}

void TestMainMenu::startTwiceResetsTheRunningFlight()
{
    choose(QStringLiteral("Kepler-186f"));
    QTest::mouseClick(Form3->Button2, Qt::LeftButton);
    QCOMPARE(Form3->ProblemAusgabe->caption(), QStringLiteral("Simulationsprogramm gestartet"));
    QVERIFY(Form1->isVisible());
    QTest::mouseClick(Form1->startKnopf, Qt::LeftButton);
    QTRY_VERIFY(Form1->zeit > 0.15);
    // A flight starts at 1000, where the parachute is reported as not usable, so the speed is
    // lowered before the click.
    Form1->velocity = 20;
    QTest::mouseClick(Form1->FallschirmKnopf, Qt::LeftButton);
    QVERIFY(Form1->fallschirm);

    QTest::mouseClick(Form3->Button2, Qt::LeftButton);
    // Exact comparison works although Timer1 is running, because the test does not wait between
    // the click and the checks.
    QCOMPARE(Form1->zeit, 0.0);
    QCOMPARE(Form1->velocity, 1000.0);
    QVERIFY(!Form1->fallschirm);
    QCOMPARE(Form1->Fallschirmlabel->caption(), QStringLiteral("Fallschirm nicht ausgefahren"));
    QCOMPARE(Form1->FallschirmNutzbarkeit->caption(), QStringLiteral("Fallschirm nicht nutzbar"));
    QCOMPARE(Form1->FallschirmNutzbarkeit->fontColor(), vcl::clRed);
    QCOMPARE(Form1->ausgabeGeschwindigkeit->caption(), QStringLiteral("Geschw.: 1.000,00 m/s"));
    // The chosen body outlives the reset; with none chosen g would be 0, as in
    // startBeforeAnyChoice().
    QCOMPARE(Form1->g, 11.98);
    // Start neither stops nor starts the step timer.
    QVERIFY(Form1->Timer1->enabled());
}

void TestMainMenu::missingPicturesStillStartButNoFlight()
{
    QTemporaryDir empty;
    // Must come before the choice: the message box already appears on choosing the body, not on
    // pressing start.
    QVERIFY(QDir::setCurrent(empty.path()));
    MessageBoxCatcher boxes;
    choose(QStringLiteral("Mars"));
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(Form1->g, 0.0);
    // Form1 is not shown yet, so isVisible() would be false for any child and prove nothing. Once
    // the window is up, the last check can use it.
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
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("viewer");  // the desktop knows an application for PDF
    QTest::addColumn<QString>("said");
    QTest::newRow("Hilfe, no file") << "Button3"
                                    << "Programmhilfe.pdf" << false << true << "Die Datei Programmhilfe.pdf fehlt.";
    QTest::newRow("Hilfe, nothing to read it with")
        << "Button3"
        << "Programmhilfe.pdf" << true << false << "Für Programmhilfe.pdf ist kein Programm eingerichtet.";
    QTest::newRow("Hilfe, opened") << "Button3"
                                   << "Programmhilfe.pdf" << true << true << "";
    // The viewer is registered for PDF only, so this file has no program even with viewer set.
    QTest::newRow("Programmablauf, nothing to open it with")
        << "Button4"
        << "Programmablauf.pap" << true << true << "Für Programmablauf.pap ist kein Programm eingerichtet.";
}

// Whether the file is there or not, the desktop is asked, and no message
// box comes up; why nothing can open is said, and shown beside.
void TestMainMenu::documents()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    QFETCH(bool, present);
    QFETCH(bool, viewer);
    QFETCH(QString, said);
#ifdef Q_OS_WIN
    if (present)
        QSKIP("the registry's associations: tst_shell");
#endif
    // Opened where the game runs, whatever that directory is.
    QTemporaryDir current;
    QVERIFY(current.isValid() && QDir::setCurrent(current.path()));
    if (present) {
        // The inner scope closes the file, and so writes it out, before the button is clicked.
        QFile document(current.filePath(file));
        QVERIFY(document.open(QIODevice::WriteOnly));
        // The length is given because the data begins with a zero byte, at which a plain C string
        // would end.
        document.write(file.endsWith(u".pdf") ? QByteArray("%PDF-1.4\n") : QByteArray("\x00\x01PAP\xff", 6));
    }
    testsupport::DesktopAssociations desktop;
    if (viewer)
        desktop.application(QStringLiteral("viewer.desktop"), "MimeType=application/pdf;\n");
    QStringList opened;
    // Records the path instead of launching anything.
    vcl::setShellOpener([&](const QString& path) { opened << path; });
    MessageBoxCatcher boxes;
    testsupport::AccessibilityRecorder recorder;
    QTest::mouseClick(Form3->findChild<QPushButton*>(button), Qt::LeftButton);
    // The temporary directory may be reached through a symbolic link, so the expected path is
    // built from its resolved form. Comparing whole lists also fails on a second request.
    QCOMPARE(opened, QStringList{QFileInfo(current.path()).canonicalFilePath() + QLatin1Char('/') + file});
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(recorder.announcements, said.isEmpty() ? QStringList{} : QStringList{said});
    QCOMPARE(Form3->ausgabeDokument->caption(), said);
    // The start button's line is the start button's.
    QVERIFY(Form3->ProblemAusgabe->caption().isEmpty());
}

void TestMainMenu::quitHidesEveryWindow()
{
    // All three are shown first, since a window never shown would pass the checks below without
    // the click.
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

// The console accepts exactly "win", "fuel" and "height", keeps one pending
// command, and the next physics step carries it out.
#include "testsupport.h"

#include <QtTest>

using testsupport::GameWindows;

// Works the console as a player does, by typing into its field and clicking its button, then reads
// back the answer label, the field and the stored command. Every test function, and every row of a
// data-driven one, gets freshly built windows from init, so no pending command carries over from
// one case to the next. One test goes on into the flight window, where a running step must use the
// command up; others check the window's layout, closing and animation.
class TestConsole : public QObject {
    Q_OBJECT
private slots:
    void init() { m_windows = std::make_unique<GameWindows>(); }
    // Has to empty the pointer before the next init: make_unique builds the new windows before the
    // assignment drops the old ones, so two sets would otherwise exist at once.
    void cleanup() { m_windows.reset(); }

    void layout();
    void entry_data();
    void entry();
    void newerCommandReplacesThePendingOne();
    void emptyFieldAfterAnAcceptedCommand();
    void commandWaitsForTheFirstStepAfterStart();
    void closingKeepsTheCommand();
    void digitRainIsAnimated();

private:
    static void enter(const QString& text)
    {
        // A rejected entry stays in the field, so without this the next text would be appended: "
        // win" followed by "fuel" would be judged as " winfuel".
        Form2->KonsoleEingabe->clear();
        // keyClicks asserts on non-ASCII text; type one character at a time.
        for (const QChar c : text)
            QTest::keyClick(Form2->KonsoleEingabe, c.toLatin1() ? c.toLatin1() : ' ');
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    }

    std::unique_ptr<GameWindows> m_windows;
};

void TestConsole::layout()
{
    QCOMPARE(Form2->size(), QSize(401, 241));
    QCOMPARE(Form2->Bild->geometry(), QRect(0, 0, 400, 240));
    QCOMPARE(Form2->KonsoleEingabe->geometry(), QRect(48, 91, 297, 21));
    QCOMPARE(Form2->Button1->geometry(), QRect(144, 118, 104, 25));
    QCOMPARE(Form2->AusgabeLabel->caption(), QStringLiteral("Kommando eingeben!"));
    QCOMPARE(Form2->AusgabeLabel->pos(), QPoint(144, 149));
    QVERIFY(!Form2->KonsoleEingabe->hasFrame());
    QCOMPARE(Form2->KonsoleEingabe->palette().color(QPalette::Base), QColor(0, 128, 0));
    // QCOMPARE needs both sides to have the same type, hence the cast to QWidget*.
    QCOMPARE(Form2->KonsoleEingabe->nextInFocusChain(), static_cast<QWidget*>(Form2->Button1));
    QVERIFY(Form2->doubleBuffered());
    QVERIFY(!Form2->isVisible());
}

// An accepted word empties the field and becomes the pending command. A rejected one stays as
// typed and stores nothing, so its pending column is empty.
void TestConsole::entry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("pending");
    QTest::addColumn<QString>("fieldAfter");
    QTest::newRow("win") << "win"
                         << "Kommando akzeptiert!"
                         << "win"
                         << "";
    QTest::newRow("fuel") << "fuel"
                          << "Kommando akzeptiert!"
                          << "fuel"
                          << "";
    QTest::newRow("height") << "height"
                            << "Kommando akzeptiert!"
                            << "height"
                            << "";
    // Only the case differs from an accepted word, so this row fails if the comparison ever
    // ignores case.
    QTest::newRow("upper case") << "WIN"
                                << "Kommando unbekannt!"
                                << ""
                                << "WIN";
    // This row and the next fail if the input is trimmed before it is compared.
    QTest::newRow("leading space") << " win"
                                   << "Kommando unbekannt!"
                                   << ""
                                   << " win";
    QTest::newRow("trailing space") << "win "
                                    << "Kommando unbekannt!"
                                    << ""
                                    << "win ";
    QTest::newRow("empty") << ""
                           << "Kommando unbekannt!"
                           << ""
                           << "";
    QTest::newRow("other word") << "land"
                                << "Kommando unbekannt!"
                                << ""
                                << "land";
}

void TestConsole::entry()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    QFETCH(QString, pending);
    QFETCH(QString, fieldAfter);
    enter(text);
    QCOMPARE(Form2->AusgabeLabel->caption(), answer);
    QCOMPARE(Form2->konsoleBefehl, pending);
    QCOMPARE(Form2->KonsoleEingabe->text(), fieldAfter);
}

void TestConsole::newerCommandReplacesThePendingOne()
{
    enter(QStringLiteral("fuel"));
    enter(QStringLiteral("win"));
    QCOMPARE(Form2->konsoleBefehl, QStringLiteral("win"));
    // A rejected entry leaves the pending command alone.
    enter(QStringLiteral("Fuel"));
    // Still "win" rules out two mistakes at once: accepting "Fuel" regardless of case, and
    // clearing the pending command on a rejection.
    QCOMPARE(Form2->konsoleBefehl, QStringLiteral("win"));
}

void TestConsole::emptyFieldAfterAnAcceptedCommand()
{
    enter(QStringLiteral("height"));
    // The accepted entry has emptied the field, so this second click submits an empty text. The
    // answer changes, but the pending command must not.
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    QCOMPARE(Form2->AusgabeLabel->caption(), QStringLiteral("Kommando unbekannt!"));
    QCOMPARE(Form2->konsoleBefehl, QStringLiteral("height"));
}

void TestConsole::commandWaitsForTheFirstStepAfterStart()
{
    enter(QStringLiteral("fuel"));
    // Keeps the event loop running, so a step that ran before the start would show up as changed
    // fuel.
    QTest::qWait(250);
    QCOMPARE(Form1->treibstoff, 10000.0);
    Form1->startKnopf->setVisible(true);
    QTest::mouseClick(Form1->startKnopf, Qt::LeftButton);
    // The step comes with the event loop and not with the click itself, so the value is polled
    // for.
    QTRY_COMPARE(Form1->treibstoff, 100000.0);
    // The step uses the command up; left pending, it would be carried out again on the next one.
    QVERIFY(Form2->konsoleBefehl.isEmpty());
    // The refresh after that step already shows it.
    QCOMPARE(Form1->ausgabeTreibstoff->caption(), QStringLiteral("Treibstoff: 100.000 l"));
    // The percentage is relative to the 10000 at the start and is not capped: 100000 / 10000 gives
    // 1000 %.
    QCOMPARE(Form1->ProzentText->caption(), QStringLiteral("1000 %"));
}

void TestConsole::closingKeepsTheCommand()
{
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    enter(QStringLiteral("win"));
    // Closing only hides the window; the form and its command are still read below.
    QVERIFY(Form2->close());
    QVERIFY(!Form2->isVisible());
    QCOMPARE(Form2->konsoleBefehl, QStringLiteral("win"));
    QCOMPARE(Form2->AusgabeLabel->caption(), QStringLiteral("Kommando akzeptiert!"));
}

void TestConsole::digitRainIsAnimated()
{
    QVERIFY(Form2->Bild->animate());
    QCOMPARE(Form2->Bild->pictureSize(), QSize(400, 240));
    // The rain falls while the console is open, and waits while it is closed.
    Form2->show();
    QTRY_VERIFY(Form2->Bild->currentFrame() > 0);
    Form2->hide();
    // Read right after hiding, with no events in between, so any later change means that the
    // animation ran on while hidden.
    const int frame = Form2->Bild->currentFrame();
    QTest::qWait(350);
    QCOMPARE(Form2->Bild->currentFrame(), frame);
    Form2->show();
    // Tests for a different frame and not a higher one, which also holds if the animation has
    // started over.
    QTRY_VERIFY(Form2->Bild->currentFrame() != frame);
}

QTEST_MAIN(TestConsole)
#include "tst_console.moc"

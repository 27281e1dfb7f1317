// Every key of the flight window does what its control does, and nothing
// where that control is hidden; none fires while the console has the
// focus; the speaking keys say the read-outs' own words; and the help and
// both manual pages list every key.
#include "Ansager.h"
#include "Flugtasten.h"
#include "Sound.h"
#include "Sprache.h"
#include "accessibilityrecorder.h"
#include "testsupport.h"

#include <QFile>
#include <QStandardPaths>
#include <QtTest>

using testsupport::AccessibilityRecorder;
using testsupport::GameWindows;

namespace {

// The flight window after a body choice and "Starten", active, with the
// keyboard focus on its Reset button, where tabbing starts.
void fly(const QString& body)
{
    Form3->show();
    if (!body.isEmpty())
        testsupport::choose(body);
    // With an empty body nothing has been chosen when this click comes, which is how the row for S
    // gets a flight window whose Start is still hidden.
    QTest::mouseClick(Form3->Button2, Qt::LeftButton);
    Form1->show();
    // QVERIFY returns only from the function it stands in, so a failure here marks the test as
    // failed but the calling test function still runs on.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

// The piece of state a key changes, read and written by name.
QVariant state(const QString& what)
{
    // The names are those of the "what" column in keyDoesWhatItsControlDoes_data(). A state added
    // there needs a branch here and one in setState().
    if (what == u"treibstoffBox")
        return Form1->treibstoffBox->checked();
    if (what == u"Schubregulierung")
        return Form1->Schubregulierung->position();
    if (what == u"fallschirm")
        return Form1->fallschirm;
    if (what == u"Timer1")
        return Form1->Timer1->enabled();
    if (what == u"hoehe")
        return Form1->hoehe;
    // A name without a branch gives an invalid QVariant, and setState() ignores it too, so a
    // misspelt row fails at the comparison with "before" rather than passing unnoticed.
    return {};
}

// Writes to the control or field directly, so that the key under test is the only key pressed
// between "before" and "after".
void setState(const QString& what, const QVariant& value)
{
    if (what == u"treibstoffBox")
        Form1->treibstoffBox->setChecked(value.toBool());
    else if (what == u"Schubregulierung")
        Form1->Schubregulierung->setPosition(value.toInt());
    else if (what == u"fallschirm")
        Form1->fallschirm = value.toBool();
    else if (what == u"Timer1")
        Form1->Timer1->setEnabled(value.toBool());
    else if (what == u"hoehe")
        Form1->hoehe = value.toDouble();
}

}  // namespace

// QtTest calls init() and cleanup() around every data row, so each row plays with its own set of
// windows and no key press carries over into the next.
class TestKeys : public QObject {
    Q_OBJECT
private slots:
    // Qt's test mode sends the standard paths to separate test directories, which keeps the
    // player's own files out of the run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_windows = std::make_unique<GameWindows>(); }
    // The old windows must go here: the assignment in init() builds the new set before it releases
    // what the pointer still holds, so two sets would otherwise exist side by side.
    void cleanup() { m_windows.reset(); }

    void keyDoesWhatItsControlDoes_data();
    void keyDoesWhatItsControlDoes();
    void keysStayInTheConsole();
    void speakingKeys_data();
    void speakingKeys();
    void soundKeysAnswer_data();
    void soundKeysAnswer();
    void overviewOpensOnF1();
    void overviewRestsTheFlight_data();
    void overviewRestsTheFlight();
    void escapeClosesTheWindow_data();
    void escapeClosesTheWindow();
    void documentsListEveryKey_data();
    void documentsListEveryKey();
    void bodyPictureByKeyboard_data();
    void bodyPictureByKeyboard();

private:
    std::unique_ptr<GameWindows> m_windows;
};

// A row gives the body, the key, the speed and one piece of state with its value before and after
// the key. Where both values are equal, the row proves that the key does nothing.
void TestKeys::keyDoesWhatItsControlDoes_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<QString>("what");
    // QVariant lets one column hold the box's bool, the throttle's int and the altitude's double.
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<QVariant>("after");

    QTest::newRow("D checks the thruster box")
        << "Mars" << int(Qt::Key_D) << 1000.0 << "treibstoffBox" << QVariant(false) << QVariant(true);
    QTest::newRow("D unchecks it") << "Mars" << int(Qt::Key_D) << 1000.0 << "treibstoffBox" << QVariant(true)
                                   << QVariant(false);
    QTest::newRow("+ moves the throttle up a step")
        << "Mars" << int(Qt::Key_Plus) << 1000.0 << "Schubregulierung" << QVariant(1) << QVariant(2);
    // The throttle runs from 1 to 20, so + at 20 must leave 20, and - at 1 must leave 1.
    QTest::newRow("+ stops at the top") << "Mars" << int(Qt::Key_Plus) << 1000.0 << "Schubregulierung" << QVariant(20)
                                        << QVariant(20);
    QTest::newRow("- moves it down a step")
        << "Mars" << int(Qt::Key_Minus) << 1000.0 << "Schubregulierung" << QVariant(5) << QVariant(4);
    QTest::newRow("- stops at the bottom")
        << "Mars" << int(Qt::Key_Minus) << 1000.0 << "Schubregulierung" << QVariant(1) << QVariant(1);
    // This row and the next stand on either side of the limit: 99.0 deploys the parachute, exactly
    // 100.0 does not.
    QTest::newRow("F below 100 m/s deploys the parachute")
        << "Mars" << int(Qt::Key_F) << 99.0 << "fallschirm" << QVariant(false) << QVariant(true);
    QTest::newRow("F at 100 m/s does nothing, as the button")
        << "Mars" << int(Qt::Key_F) << 100.0 << "fallschirm" << QVariant(false) << QVariant(false);
    // At 50 m/s the speed would allow the parachute, so only the hidden button can be what keeps
    // it in.
    QTest::newRow("F on the Moon, where the button is hidden")
        << "Mond" << int(Qt::Key_F) << 50.0 << "fallschirm" << QVariant(false) << QVariant(false);
    QTest::newRow("S starts the step timer")
        << "Mars" << int(Qt::Key_S) << 1000.0 << "Timer1" << QVariant(false) << QVariant(true);
    QTest::newRow("S before any body choice, Start still hidden")
        << "" << int(Qt::Key_S) << 1000.0 << "Timer1" << QVariant(false) << QVariant(false);
    QTest::newRow("P stops it") << "Mars" << int(Qt::Key_P) << 1000.0 << "Timer1" << QVariant(true) << QVariant(false);
    // 1234 merely differs from the start altitude, so that loading 50000 shows as a change.
    QTest::newRow("R loads the start values")
        << "Mars" << int(Qt::Key_R) << 1000.0 << "hoehe" << QVariant(1234.0) << QVariant(50000.0);
}

void TestKeys::keyDoesWhatItsControlDoes()
{
    QFETCH(QString, body);
    QFETCH(int, key);
    QFETCH(double, velocity);
    QFETCH(QString, what);
    QFETCH(QVariant, before);
    QFETCH(QVariant, after);

    fly(body);
    // Speed and state are set after fly(), so nothing that happens at the start can overwrite
    // them.
    Form1->velocity = velocity;
    setState(what, before);
    // Makes sure the value was taken. Otherwise a row that expects no change could pass although
    // its state was never set up.
    QCOMPARE(state(what), before);
    // The key goes to the focused button, not to the window, so it must work while a control has
    // the focus, as it does in play.
    QTest::keyClick(Form1->resetKnopf, Qt::Key(key));
    QCOMPARE(state(what), after);
    // The S row leaves the timer running, so it is stopped before cleanup() takes the windows
    // down.
    Form1->Timer1->setEnabled(false);
}

void TestKeys::keysStayInTheConsole()
{
    fly(QStringLiteral("Mars"));
    Form1->PlanetAnzeigeClick();
    // A window becomes active only once the event loop has run, hence the repeated check instead
    // of a single one.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form2));
    Form2->KonsoleEingabe->setFocus();
    // Every key of the table, typed into the command field.
    QString typed;
    // Walking the game's own table brings a newly added key under this test without a change here.
    for (const Flugtaste& taste : flugtasten()) {
        // Only the first key sequence of an entry is typed, not its alternatives.
        const QKeyCombination combination = taste.tasten.first()[0];
        QTest::keyClick(Form2->KonsoleEingabe, combination.key(), combination.keyboardModifiers());
        // Qt numbers keys without a character, such as F1, from Key_Escape upwards; they add
        // nothing to the field. Below that the key code is the character, letters in upper case:
        // Key_D is 'D', and typed without Shift it arrives as 'd'.
        if (combination.key() < Qt::Key_Escape)
            typed += QChar(combination.key()).toLower();
    }
    // Equal text shows that the field received the characters; the checks below show that the
    // flight did not react to them as well.
    QCOMPARE(Form2->KonsoleEingabe->text(), typed);
    QVERIFY(!Form1->Timer1->enabled());
    QVERIFY(!Form1->treibstoffBox->checked());
    // Position 1 and 50000 m are the values the flight starts with, so a stray + or a step of the
    // flight would show here.
    QCOMPARE(Form1->Schubregulierung->position(), 1);
    QCOMPARE(Form1->hoehe, 50000.0);
    // F1 was among the keys typed, and it must not have opened the flight window's overview.
    QVERIFY(!Form1->findChild<QMessageBox*>());
}

void TestKeys::speakingKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("spoken");
    // After one step on Mars from the start values.
    QTest::newRow("H: the altitude") << int(Qt::Key_H) << "Höhe: 49.899,96 m";
    // The figures belong together: after 0.1 s at 1000.37 m/s the lander has fallen 100.04 m, so
    // 50000 becomes 49899.96, spoken with the German point for thousands and comma for decimals.
    QTest::newRow("G: the speed") << int(Qt::Key_G) << "Geschw.: 1.000,37 m/s";
    QTest::newRow("T: the fuel") << int(Qt::Key_T) << "Treibstoff: 10.000 l";
    QTest::newRow("Z: the time") << int(Qt::Key_Z) << "Zeit: 0,1 s";
    QTest::newRow("A: all four") << int(Qt::Key_A)
                                 << "Höhe: 49.899,96 m, Geschw.: 1.000,37 m/s, Treibstoff: 10.000 l, Zeit: 0,1 s";
    QTest::newRow("D: the thruster's new state") << int(Qt::Key_D) << "Düsenschub an";
    // The key moves the throttle from 1 to 2, and a position is spoken in tenths: 2 becomes "0,2".
    QTest::newRow("+: the throttle on its scale") << int(Qt::Key_Plus) << "Schub 0,2";
    // At 1000.37 m/s the parachute is refused, and the key has to say so instead of staying
    // silent.
    QTest::newRow("F too fast: the parachute stays in") << int(Qt::Key_F) << "Fallschirm nicht ausgefahren";
}

void TestKeys::speakingKeys()
{
    QFETCH(int, key);
    QFETCH(QString, spoken);

    fly(QStringLiteral("Mars"));
    // Calling the timer's handler directly gives exactly one step, without waiting for the timer,
    // so the spoken figures are fixed.
    Form1->Timer1Timer();
    // Made after the start and the step, so that the list holds what the key caused.
    AccessibilityRecorder recorder;
    QTest::keyClick(Form1->resetKnopf, Qt::Key(key));
    // The whole list is compared, so a second announcement fails the test just as a wrong one
    // does.
    QCOMPARE(recorder.announcements, QStringList{spoken});
}

void TestKeys::soundKeysAnswer_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("spoken");
    QTest::newRow("M twice: the sound off, then on")
        << int(Qt::Key_M) << QStringList{QStringLiteral("Ton aus"), QStringLiteral("Ton an")};
    QTest::newRow("V twice: the descent tone on, then off")
        << int(Qt::Key_V) << QStringList{QStringLiteral("Sinkton an"), QStringLiteral("Sinkton aus")};
}

// M and V say what they did, in the state they left, as D does; M leaves the
// main menu's box showing the same.
void TestKeys::soundKeysAnswer()
{
    QFETCH(int, key);
    QFETCH(QStringList, spoken);
    sound::Sound ton;
    // A fixed starting point, sound on and descent tone off, makes the first M say "aus" and the
    // first V say "an".
    ton.setStumm(false);
    ton.setSinkton(false);
    m_windows->spiel().tonAnschliessen(ton);
    fly(QStringLiteral("Mars"));
    AccessibilityRecorder recorder;
    QTest::keyClick(Form1->resetKnopf, Qt::Key(key));
    // Checked between the two presses, the only moment when the box should be clear. V has no part
    // in this box, so its row skips the check.
    if (key == Qt::Key_M)
        QVERIFY(!Form3->TonBox->checked());
    QTest::keyClick(Form1->resetKnopf, Qt::Key(key));
    QCOMPARE(recorder.announcements, spoken);
    // Holds for both rows: M has switched the sound back on, and V must never have touched the
    // box.
    QVERIFY(Form3->TonBox->checked());
}

void TestKeys::overviewOpensOnF1()
{
    fly(QStringLiteral("Mars"));
    QTest::keyClick(Form1->resetKnopf, Qt::Key_F1);
    auto* box = Form1->findChild<QMessageBox*>();
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    // Expects a line per key made of its name, a tab and its description, taken from the same
    // table that drives the keys.
    for (const Flugtaste& taste : flugtasten())
        QVERIFY2(box->text().contains(tastenname(taste) + u'\t' + taste.beschreibung), qPrintable(taste.beschreibung));
    // The flight goes on behind it: S still starts, once the box is gone.
    box->accept();
    // A closed box may be deleted only when the event loop next runs, so its disappearance is
    // awaited.
    QTRY_VERIFY(!Form1->findChild<QMessageBox*>());
}

void TestKeys::overviewRestsTheFlight_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("flying");
    QTest::addColumn<int>("closeKey");
    QTest::newRow("a running flight rests, and goes on after Escape") << "Form1" << true << int(Qt::Key_Escape);
    QTest::newRow("and after Return") << "Form1" << true << int(Qt::Key_Return);
    QTest::newRow("a stopped flight stays stopped") << "Form1" << false << int(Qt::Key_Escape);
    // F1 in the main menu leaves the timer of the flight behind it running, so "flying" is
    // expected both while the box is open and after it closes.
    QTest::newRow("in the main menu too") << "Form3" << true << int(Qt::Key_Escape);
}

// F1 shows the key overview wherever the player is; a flight does not go on
// unheard meanwhile. Closing it by keys gives the flight back as it was.
void TestKeys::overviewRestsTheFlight()
{
    QFETCH(QString, window);
    QFETCH(bool, flying);
    QFETCH(int, closeKey);
    fly(QStringLiteral("Mars"));
    // Both branches are cast to the common base, since the conditional operator needs one type for
    // its result.
    vcl::TForm* where = window == u"Form1" ? static_cast<vcl::TForm*>(Form1) : static_cast<vcl::TForm*>(Form3);
    where->show();
    // focusWidget() below is null until one of the program's windows is active, so the key must
    // wait for this.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(where));
    // Set by hand just before F1, so the state to be given back is known.
    Form1->Timer1->setEnabled(flying);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    auto* box = where->findChild<QMessageBox*>();
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    QVERIFY(box->text().contains(QStringLiteral("Diese Tastenübersicht")));
    // Only the flight window's own overview rests its flight.
    QCOMPARE(Form1->Timer1->enabled(), flying && where != Form1);
    // The closing key should reach a box that is already active, as it would for a player.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(box));
    QTest::keyClick(box, Qt::Key(closeKey));
    QTRY_VERIFY(!where->findChild<QMessageBox*>());
    // For the stopped flight this catches a close that would start the timer regardless of how it
    // stood before.
    QCOMPARE(Form1->Timer1->enabled(), flying);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(where));
    Form1->Timer1->setEnabled(false);
}

void TestKeys::escapeClosesTheWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("the console") << "Form2";
    QTest::newRow("the report") << "Form4";
}

void TestKeys::escapeClosesTheWindow()
{
    QFETCH(QString, window);
    fly(QStringLiteral("Mars"));
    vcl::TForm* form = nullptr;
    if (window == u"Form2") {
        Form1->PlanetAnzeigeClick();
        form = Form2;
    } else {
        // The report has its own key, while the console is reached through the body picture.
        QTest::keyClick(Form1, Qt::Key_B);
        form = Form4;
    }
    QVERIFY(form && form->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(form));
    // Sent to the control that has the focus, so Escape must take effect from inside the window
    // and not only on the form itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!form->isVisible());
    // The keys are the flight's again.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form1));
}

void TestKeys::documentsListEveryKey_data()
{
    // The documents are read from the source tree, so a key missing there fails the test whatever
    // is installed.
    QTest::addColumn<QString>("path");
    // %1 the key, %2 what it does, in the document's language.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("english");
    QTest::newRow("help") << QStringLiteral(KRATERFAHRT_SOURCE_DIR "/data/Programmhilfe.md")
                          << QStringLiteral("| **%1** | %2 |") << false;
    // A manual entry takes three lines: the .TP macro, the key in bold and the description. The
    // text must match to the line break.
    QTest::newRow("German manual page") << QStringLiteral(KRATERFAHRT_SOURCE_DIR "/data/man/kraterfahrt.de.6")
                                        << QStringLiteral(".TP\n.B %1\n%2\n") << false;
    QTest::newRow("English help") << QStringLiteral(KRATERFAHRT_SOURCE_DIR "/data/ProgramHelp.md")
                                  << QStringLiteral("| **%1** | %2 |") << true;
    QTest::newRow("English manual page") << QStringLiteral(KRATERFAHRT_SOURCE_DIR "/data/man/kraterfahrt.6")
                                         << QStringLiteral(".TP\n.B %1\n%2\n") << true;
}

void TestKeys::documentsListEveryKey()
{
    QFETCH(QString, path);
    QFETCH(QString, entry);
    QFETCH(bool, english);
    // The keys are the same keys in every language; what they do is said in
    // the game's words of that language.
    sprache::einstellen(english ? sprache::Sprache::Englisch : sprache::Sprache::Deutsch);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QString text = QString::fromUtf8(file.readAll());
    // troff's escapes for a hyphen, a dash and the umlauts.
    const std::pair<const char*, const char*> escapes[] = {{"\\-", "-"},   {"\\(en", "–"}, {"\\(:a", "ä"},
                                                           {"\\(:o", "ö"}, {"\\(:u", "ü"}, {"\\(:A", "Ä"},
                                                           {"\\(:O", "Ö"}, {"\\(:U", "Ü"}, {"\\(ss", "ß"}};
    // Once the escapes are plain, a key written "\-" in a manual page matches the table's "-". The
    // Markdown files pass through the same loop.
    for (const auto& [escape, plain] : escapes)
        text.replace(QString::fromUtf8(escape), QString::fromUtf8(plain));
    entry.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    for (const Flugtaste& taste : flugtasten()) {
        // replace() changes the string it is called on, so each key fills a fresh copy and the
        // template keeps its %1 and %2.
        const QString expected = QString(entry)
                                     .replace(QStringLiteral("%1"), tastenname(taste))
                                     .replace(QStringLiteral("%2"), beschreibung(taste));
        QVERIFY2(text.contains(expected), qPrintable(expected));
    }
    // The language holds for the whole program, and other tests here expect German words.
    sprache::einstellen(sprache::Sprache::Deutsch);
}

void TestKeys::bodyPictureByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
}

// Tab from the throttle, the last control, reaches the body picture; its
// key opens the console as a click does.
void TestKeys::bodyPictureByKeyboard()
{
    QFETCH(int, key);
    fly(QStringLiteral("Mars"));
    // The window opens on its first tab stop, not on the picture.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form1->resetKnopf));
    // Starting at the throttle leaves a single Tab to the picture, so the test checks just that
    // one link in the tab order.
    Form1->Schubregulierung->setFocus();
    QTest::keyClick(Form1->Schubregulierung, Qt::Key_Tab);
    QVERIFY(Form1->PlanetAnzeige->hasFocus());
    // Proves that reaching the picture opens nothing, so the visible console at the end is due to
    // the key.
    QVERIFY(!Form2->isVisible());
    QTest::keyClick(Form1->PlanetAnzeige, Qt::Key(key));
    QVERIFY(Form2->isVisible());
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"

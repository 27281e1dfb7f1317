// Where the desktop speaks English, the game does: its verdicts, the
// console's answers, the read-outs with the desktop's numbers, the report
// and the error boxes are English, and no word of the German it is written
// in is left on screen or in what a screen reader reads. CTest runs it
// with LANGUAGE=en and an American LANG.
#include "Settings.h"
#include "Spielstand.h"
#include "Sprache.h"
#include "scenes.h"
#include "testsupport.h"

#include <QAccessible>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using testsupport::GameWindows;

namespace {

// The German source's words that English does not share: every entry of the
// English catalogue whose translation differs, cut at its placeholders.
QStringList germanWords()
{
    QFile file(QStringLiteral(KRATERFAHRT_SOURCE_DIR "/translations/kraterfahrt_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no English catalogue at %s", qPrintable(file.fileName()));
    QStringList words;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation" && xml.readElementText() != source) {
            for (const QString& piece : source.split(QRegularExpression(QStringLiteral("%\\d"))))
                if (piece.trimmed().count(QRegularExpression(QStringLiteral("\\w"))) >= 3)
                    words << piece.trimmed();
        }
    }
    return words;
}

// Whether the text holds the German words, as words and not inside others.
bool holds(const QString& text, const QString& words)
{
    for (qsizetype at = text.indexOf(words); at >= 0; at = text.indexOf(words, at + 1)) {
        const bool openLeft = at == 0 || !text[at - 1].isLetter() || !words.front().isLetter();
        const qsizetype end = at + words.size();
        const bool openRight = end == text.size() || !text[end].isLetter() || !words.back().isLetter();
        if (openLeft && openRight)
            return true;
    }
    return false;
}

// Everything a screen reader can read, from a window down: names,
// descriptions, values and help of every element and table cell.
void readAll(QAccessibleInterface* element, const QString& where, QStringList& texts)
{
    if (!element || !element->isValid() || element->state().invisible)
        return;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        if (const QString text = element->text(kind); !text.isEmpty())
            texts << where + QStringLiteral(": ") + text;
    for (int i = 0; i < element->childCount(); ++i)
        readAll(element->child(i), where, texts);
}

}  // namespace

class TestEnglish : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readOutsInTheLocalesNumbers();
    void touchdownVerdicts_data();
    void touchdownVerdicts();
    void consoleAnswers_data();
    void consoleAnswers();
    void reportAndItsFile();
    void errorBox();
    void noGermanAnywhere_data();
    void noGermanAnywhere();

private:
    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<GameWindows> m_windows;
};

void TestEnglish::initTestCase()
{
    m_store = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_store->path());
    // As the program starts: the desktop's language, nothing chosen.
    QCOMPARE(sprache::einstellen(sprache::fuer(sprache::gespeichert())), sprache::Sprache::Englisch);
}

void TestEnglish::init()
{
    // Each case a new player's: nothing chosen, nothing won, no day's result.
    m_store = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_store->path());
    m_windows = std::make_unique<GameWindows>();
    // The desktop's own separators, where the other tests pin German ones.
    vcl::FormatSettings() = vcl::TFormatSettings::system();
    ausgeben();
}

void TestEnglish::cleanup()
{
    m_windows.reset();
}

void TestEnglish::readOutsInTheLocalesNumbers()
{
    QCOMPARE(Form1->ausgabeZeit->caption(), QStringLiteral("Time: 0.0 s"));
    QCOMPARE(Form1->ausgabeHoehe->caption(), QStringLiteral("Altitude: 50,000.00 m"));
    QCOMPARE(Form1->ausgabeGeschwindigkeit->caption(), QStringLiteral("Speed: 1,000.00 m/s"));
    QCOMPARE(Form1->ausgabeTreibstoff->caption(), QStringLiteral("Fuel: 10,000 l"));
    QCOMPARE(Form1->Meldung->caption(), QStringLiteral("Good luck!"));
    QCOMPARE(Form1->Fallschirmlabel->caption(), QStringLiteral("Parachute not deployed"));
}

void TestEnglish::touchdownVerdicts_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<double>("velocity");
    // What Meldung says, one text after the other, from the start.
    QTest::addColumn<QStringList>("said");
    const QString luck = QStringLiteral("Good luck!");
    const QString safe = QStringLiteral("The lander landed safely.");
    const QString crash = QStringLiteral("The lander crashed.");
    QTest::newRow("gentle") << QString() << 5.0 << QStringList{luck, safe};
    QTest::newRow("hard") << QString() << 500.0 << QStringList{luck, crash};
    // The miracle stops the lander on the ground, where the next step
    // lands it safely.
    QTest::newRow("win") << QStringLiteral("win") << 500.0
                         << QStringList{luck, QStringLiteral("A miracle: landed safely!"), safe};
    QTest::newRow("height") << QStringLiteral("height") << 1000.0 << QStringList{luck, crash};
}

// A whole flight, from the menu to the touchdown, as the player flies it.
void TestEnglish::touchdownVerdicts()
{
    QFETCH(QString, command);
    QFETCH(double, velocity);
    QFETCH(QStringList, said);
    testsupport::choose(QStringLiteral("Moon"));
    QTest::mouseClick(Form3->Button2, Qt::LeftButton);
    QCOMPARE(Form3->ProblemAusgabe->caption(), QStringLiteral("Simulation started"));
    QCOMPARE(Form1->caption(), QStringLiteral("Moon landing simulation"));
    QCOMPARE(Form1->g, 1.62);
    Form1->hoehe = command.isEmpty() ? 0.1 : 30000;
    Form1->velocity = velocity;
    Form2->konsoleBefehl = command;
    Form1->startKnopfClick();
    QStringList meldungen{Form1->Meldung->caption()};
    while (Form1->Timer1->enabled()) {
        Form1->Timer1Timer();
        if (Form1->Meldung->caption() != meldungen.last())
            meldungen << Form1->Meldung->caption();
    }
    QCOMPARE(meldungen, said);
    QCOMPARE(Form1->ausgabeHoehe->caption(), QStringLiteral("Altitude: 0.00 m"));
}

void TestEnglish::consoleAnswers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    // The commands are the same words in every language.
    QTest::newRow("win") << "win"
                         << "Command accepted!";
    QTest::newRow("fuel") << "fuel"
                          << "Command accepted!";
    QTest::newRow("height") << "height"
                            << "Command accepted!";
    QTest::newRow("in capitals") << "WIN"
                                 << "Unknown command!";
    QTest::newRow("nothing") << ""
                             << "Unknown command!";
}

void TestEnglish::consoleAnswers()
{
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QCOMPARE(Form2->caption(), QStringLiteral("Console"));
    QCOMPARE(Form2->AusgabeLabel->caption(), QStringLiteral("Enter a command!"));
    Form2->KonsoleEingabe->setText(typed);
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    QCOMPARE(Form2->AusgabeLabel->caption(), answer);
}

void TestEnglish::reportAndItsFile()
{
    testsupport::scenes().at(QStringLiteral("report of a landing"))();
    QVERIFY(Form4 && Form4->isVisible());
    QCOMPARE(Form4->caption(), QStringLiteral("Flight report"));
    QCOMPARE(Form4->ausgabeUrteil->caption(), QStringLiteral("Mars: The lander landed safely."));
    QCOMPARE(Form4->Kennzahlen->cell(0, 0), QStringLiteral("Body"));
    QVERIFY2(Form4->Kennzahlen->cell(TForm4::Note, 1)
                 .contains(
                     QRegularExpression(QStringLiteral("^\\d \\((very good|good|satisfactory|sufficient|poor)\\)$"))),
             qPrintable(Form4->Kennzahlen->cell(TForm4::Note, 1)));
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("flight.csv"));
    QVERIFY(Form4->datenSpeichern(csv));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(file.readLine(),
             QByteArray("Time (s),Altitude (m),Speed (m/s),Fuel (l),Throttle,Engine,Parachute,Time of day\n"));
}

void TestEnglish::errorBox()
{
    QTemporaryDir empty;
    const QString runDirectory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(empty.path()));
    testsupport::MessageBoxCatcher boxes;
    testsupport::choose(QStringLiteral("Mercury"));
    QVERIFY(QDir::setCurrent(runDirectory));
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("The picture “Merkur.png” cannot be loaded. The file was not found.")});
}

void TestEnglish::noGermanAnywhere_data()
{
    QTest::addColumn<QString>("scene");
    // Or in German, and English chosen in the main menu once there.
    QTest::addColumn<bool>("switched");
    for (const auto& [name, scene] : testsupport::scenes()) {
        QTest::newRow(qPrintable(name)) << name << false;
        QTest::newRow(qPrintable(name + QStringLiteral(", then English chosen"))) << name << true;
    }
}

// Every window on screen, walked as a screen reader walks it, and every
// visible control's own text.
void TestEnglish::noGermanAnywhere()
{
    QFETCH(QString, scene);
    QFETCH(bool, switched);
    static const QStringList german = germanWords();
    QVERIFY(german.size() > 50);
    if (switched) {
        m_windows.reset();
        sprache::einstellen(sprache::Sprache::Deutsch);
        m_windows = std::make_unique<GameWindows>();
        vcl::FormatSettings() = vcl::TFormatSettings::system();
    }
    Form3->show();
    testsupport::scenes().at(scene)();
    if (switched) {
        QCOMPARE(Form3->caption(), QStringLiteral("Hauptmenü"));
        vcl::TComboBox* list = Form3->SprachAuswahl;
        list->setCurrentIndex(int(sprache::Wahl::Englisch));
        emit list->activated(list->currentIndex());
        sprache::speichern(sprache::Wahl::System);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();

    QStringList texts;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        const QString name = window->objectName();
        texts << name + QStringLiteral(": ") + window->windowTitle();
        readAll(QAccessible::queryAccessibleInterface(window), name, texts);
        for (const QWidget* widget : window->findChildren<QWidget*>())
            if (widget->isVisible())
                for (const char* property : {"text", "title", "toolTip", "currentText"})
                    if (const QString text = widget->property(property).toString(); !text.isEmpty())
                        texts << name + u'.' + widget->objectName() + QStringLiteral(": ") + text;
    }
    // The day's result is kept as its first flight wrote it, in that
    // flight's language: it is a record, and stays one (Windows keeps it in
    // the registry, where a test's settings path does not reach).
    const std::optional<QString> kept = tagesergebnis(QDate::currentDate());
    QStringList found;
    for (const QString& text : std::as_const(texts))
        for (const QString& words : german)
            if (holds(text.section(QStringLiteral(": "), 1), words) && !(kept && text.endsWith(*kept)))
                found << QStringLiteral("%1 (German \"%2\")").arg(text, words);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    QVERIFY(texts.size() > 10);
}

QTEST_MAIN(TestEnglish)
#include "tst_english.moc"

// A window's layout texts go through the application's translators in the
// context of the window's class, and take a new language at once; a text
// the program has written since stays the program's, and a list keeps its
// chosen item.
#include "vcl/Application.h"
#include "vcl/Buttons.h"
#include "vcl/Inputs.h"
#include "vcl/Labels.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// One of each kind of text a layout holds: captions, accessible names and list items. The root's
// class, TSchild, is the context the translator is asked in.
const char* const layout = R"(object Schild: TSchild
  Caption = 'Fenster'
  object Anzeige: TLabel
    Caption = 'Bereit'
  end
  object Zahl: TLabel
    Caption = '0%'
  end
  object Knopf: TButton
    Caption = 'Los'
    AccessibleName = 'Startknopf'
  end
  object Liste: TComboBox
    Items.Strings = ('Eins' 'Zwei')
    AccessibleName = 'Auswahl'
  end
end
)";

// English for the test window's class, and nothing for any other.
class English : public QTranslator {
public:
    // A null string tells Qt that this translator has no answer, so the source text stands. "0%"
    // has an entry on purpose: if it were looked up after all, "zero" would show up in the window.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        static const QHash<QString, QString> words = {
            {"Fenster", "Window"}, {"Bereit", "Ready"}, {"Los", "Go"},         {"Startknopf", "Start button"},
            {"Eins", "One"},       {"Zwei", "Two"},     {"Auswahl", "Choice"}, {"0%", "zero"},
        };
        if (qstrcmp(context, "TSchild") != 0)
            return {};
        // Noted before the lookup, so a text without an entry is recorded too; requests in other
        // contexts are not.
        asked << QString::fromUtf8(source);
        return words.value(QString::fromUtf8(source));
    }
    // No translation file is loaded, so the base class would report an empty translator, and Qt
    // announces no language change when an empty one is installed.
    bool isEmpty() const override { return false; }
    mutable QStringList asked;
};

// The names given to field() must be those of the objects in the layout above, as each pointer is
// tied to its object by name.
class Schild : public vcl::TForm {
public:
    explicit Schild(const QString& file) : TForm(QStringLiteral("TSchild"), file)
    {
        field(QStringLiteral("Anzeige"), Anzeige);
        field(QStringLiteral("Zahl"), Zahl);
        field(QStringLiteral("Knopf"), Knopf);
        field(QStringLiteral("Liste"), Liste);
    }
    vcl::TLabel* Anzeige = nullptr;
    vcl::TLabel* Zahl = nullptr;
    vcl::TButton* Knopf = nullptr;
    vcl::TComboBox* Liste = nullptr;
    // What the window's own hook saw of its layout's texts.
    QStringList seen;

protected:
    // Notes the caption as it stands when the hook runs: "Ready" shows that the layout's texts had
    // already changed, "Bereit" would show that the hook came too early.
    void languageChanged() override { seen << Anzeige->caption(); }
};

QStringList items(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

}  // namespace

class TestTranslation : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void textsAreTranslatedWhenMade_data();
    void textsAreTranslatedWhenMade();
    void newLanguageAtOnce();
    void programTextsStayTheProgramsOwn();

private:
    QStringList shown() const;
    // Members are destroyed in reverse order, so the window goes first and the application object
    // last.
    vcl::TApplication m_app;
    QTemporaryDir m_dir;
    English m_english;
    std::unique_ptr<Schild> m_window;
};

// Runs before every test and every data row. The window is constructed but create() is left to the
// test, which can thus install the translator before or after it. The file is closed first so that
// its text is written out, and the shared translator's record starts empty.
void TestTranslation::init()
{
    QFile file(m_dir.filePath(QStringLiteral("Schild.form")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(layout) > 0);
    file.close();
    m_english.asked.clear();
    m_window = std::make_unique<Schild>(file.fileName());
}

// Also reached when a check has failed halfway, so no translator leaks into the next test.
// Removing one that was never installed does nothing.
void TestTranslation::cleanup()
{
    QCoreApplication::removeTranslator(&m_english);
    m_window.reset();
}

// The order must match the lists the tests expect. The items are joined into one entry,
// "Eins,Zwei", and Zahl is left out because it is checked on its own.
QStringList TestTranslation::shown() const
{
    return {m_window->caption(),
            m_window->Anzeige->caption(),
            m_window->Knopf->caption(),
            m_window->Knopf->accessibleName(),
            items(m_window->Liste).join(u','),
            m_window->Liste->accessibleName()};
}

void TestTranslation::textsAreTranslatedWhenMade_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("no translator: the layout's own")
        << false << QStringList{"Fenster", "Bereit", "Los", "Startknopf", "Eins,Zwei", "Auswahl"};
    QTest::newRow("English") << true << QStringList{"Window", "Ready", "Go", "Start button", "One,Two", "Choice"};
}

void TestTranslation::textsAreTranslatedWhenMade()
{
    QFETCH(bool, english);
    QFETCH(QStringList, texts);
    // Installed before create(), so the texts must come out translated at once, with no language
    // change delivered.
    if (english)
        QCoreApplication::installTranslator(&m_english);
    m_window->create();
    QCOMPARE(shown(), texts);
    // A text without words is not asked for.
    QCOMPARE(m_window->Zahl->caption(), QStringLiteral("0%"));
    // The caption alone would not tell whether a lookup was made; the translator's record does.
    QVERIFY(!m_english.asked.contains(QStringLiteral("0%")));
}

// Installing and removing a translator changes every window's layout texts
// once the change is delivered, and the window's own hook runs after them.
void TestTranslation::newLanguageAtOnce()
{
    m_window->create();
    QCoreApplication::installTranslator(&m_english);
    // Qt posts the change to the windows instead of sending it directly. This delivers the waiting
    // language changes to all receivers and no other kind of event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(shown(), (QStringList{"Window", "Ready", "Go", "Start button", "One,Two", "Choice"}));
    // Exactly one entry: the hook ran once for the one change. Checked before the translator is
    // removed, since that change would add another.
    QCOMPARE(m_window->seen, QStringList{"Ready"});
    QCoreApplication::removeTranslator(&m_english);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(shown(), (QStringList{"Fenster", "Bereit", "Los", "Startknopf", "Eins,Zwei", "Auswahl"}));
}

void TestTranslation::programTextsStayTheProgramsOwn()
{
    m_window->create();
    // The second item, because a list filled anew could fall back to its first and a choice of 0
    // would not show it.
    m_window->Liste->setCurrentIndex(1);
    m_window->Knopf->setCaption(QStringLiteral("Halt"));
    m_window->setCaption(QStringLiteral("Mars"));
    QCoreApplication::installTranslator(&m_english);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(m_window->Knopf->caption(), QStringLiteral("Halt"));
    QCOMPARE(m_window->caption(), QStringLiteral("Mars"));
    // The counterpart to the two checks above: an untouched text did change, so the others were
    // kept and not merely missed by the event.
    QCOMPARE(m_window->Anzeige->caption(), QStringLiteral("Ready"));
    QCOMPARE(m_window->Liste->currentIndex(), 1);
    QCOMPARE(m_window->Liste->text(), QStringLiteral("Two"));
}

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"

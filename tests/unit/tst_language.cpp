// The game speaks German where the desktop is German or names no language,
// English for every other; a kept choice goes before the desktop; the
// English catalogue built into the game turns the windows English and back;
// and a catalogue that cannot be loaded leaves the game German, with one
// warning.
#include "Settings.h"
#include "Sprache.h"
#include "testsupport.h"
#include "vcl/os/Shell.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using sprache::Sprache;
using sprache::Wahl;
using testsupport::GameWindows;

Q_DECLARE_METATYPE(Sprache)
Q_DECLARE_METATYPE(Wahl)

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fromTheDesktop_data();
    void fromTheDesktop();
    void choiceIsKept_data();
    void choiceIsKept();
    void windowsTurnEnglishAndBack();
    void badCatalogueLeavesGerman_data();
    void badCatalogueLeavesGerman();
    void menuChoiceChangesEveryWindowAtOnce();
    void menuListComesLastInTheTabOrder();
    void helpInTheGamesLanguage_data();
    void helpInTheGamesLanguage();
    void qtsOwnButtonsInTheGamesLanguage_data();
    void qtsOwnButtonsInTheGamesLanguage();

private:
    std::unique_ptr<QTemporaryDir> m_store;
};

void TestLanguage::init()
{
    m_store = std::make_unique<QTemporaryDir>();
    QVERIFY(m_store->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_store->path());
}

void TestLanguage::cleanup()
{
    sprache::einstellen(Sprache::Deutsch);
    m_store.reset();
}

void TestLanguage::fromTheDesktop_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<Sprache>("sprache");
    // As QLocale::uiLanguages lists them for LANGUAGE, LC_ALL, LC_MESSAGES
    // and LANG.
    QTest::newRow("German desktop") << QStringList{"de-DE", "de-Latn-DE", "de"} << Sprache::Deutsch;
    QTest::newRow("Swiss German") << QStringList{"de-CH"} << Sprache::Deutsch;
    QTest::newRow("C or POSIX locale") << QStringList{"C"} << Sprache::Deutsch;
    QTest::newRow("nothing at all") << QStringList{} << Sprache::Deutsch;
    QTest::newRow("American") << QStringList{"en-US", "en-Latn-US", "en"} << Sprache::Englisch;
    QTest::newRow("British") << QStringList{"en-GB"} << Sprache::Englisch;
    QTest::newRow("French, no catalogue") << QStringList{"fr-FR", "fr"} << Sprache::Englisch;
    QTest::newRow("French, then German") << QStringList{"fr", "fr-FR", "de", "de-DE"} << Sprache::Deutsch;
    QTest::newRow("Japanese, then English") << QStringList{"ja", "en"} << Sprache::Englisch;
    QTest::newRow("unknown code") << QStringList{"xx-YY", "C"} << Sprache::Englisch;
}

void TestLanguage::fromTheDesktop()
{
    QFETCH(QStringList, languages);
    QFETCH(Sprache, sprache);
    QCOMPARE(sprache::ausSystem(languages), sprache);
}

void TestLanguage::choiceIsKept_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<Wahl>("wahl");
    QTest::newRow("none kept") << QVariant() << Wahl::System;
    QTest::newRow("German") << QVariant(QStringLiteral("de")) << Wahl::Deutsch;
    QTest::newRow("English") << QVariant(QStringLiteral("en")) << Wahl::Englisch;
    QTest::newRow("nonsense") << QVariant(QStringLiteral("klingonisch")) << Wahl::System;
}

void TestLanguage::choiceIsKept()
{
    QFETCH(QVariant, stored);
    QFETCH(Wahl, wahl);
    if (stored.isValid())
        settings::open()->setValue(QStringLiteral("sprache"), stored);
    QCOMPARE(sprache::gespeichert(), wahl);
    // Kept again, it reads back the same.
    sprache::speichern(wahl);
    QCOMPARE(sprache::gespeichert(), wahl);
    // The desktop's language is no choice to keep.
    QCOMPARE(settings::open()->contains(QStringLiteral("sprache")), wahl != Wahl::System);
    if (wahl != Wahl::System)
        QCOMPARE(sprache::fuer(wahl), wahl == Wahl::Deutsch ? Sprache::Deutsch : Sprache::Englisch);
}

// The open windows change at once, and back to German they read exactly as
// the layouts have it.
void TestLanguage::windowsTurnEnglishAndBack()
{
    GameWindows windows;
    const QString german = Form3->PlanetenAuswahl->itemText(0);
    QCOMPARE(sprache::einstellen(Sprache::Englisch), Sprache::Englisch);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(sprache::aktuell(), Sprache::Englisch);
    QCOMPARE(Form3->caption(), QStringLiteral("Main menu"));
    QCOMPARE(Form3->Button1->caption(), QStringLiteral("Quit"));
    QCOMPARE(Form3->PlanetenAuswahl->itemText(0), QStringLiteral("Moon"));
    QCOMPARE(Form2->caption(), QStringLiteral("Console"));

    QCOMPARE(sprache::einstellen(Sprache::Deutsch), Sprache::Deutsch);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(Form3->caption(), QStringLiteral("Hauptmenü"));
    QCOMPARE(Form3->Button1->caption(), QStringLiteral("Beenden"));
    QCOMPARE(Form3->PlanetenAuswahl->itemText(0), german);
    QCOMPARE(Form1->Label3->caption(), QStringLiteral("<- Düsenschub aktivieren"));
}

void TestLanguage::badCatalogueLeavesGerman_data()
{
    QTest::addColumn<QByteArray>("content");  // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a catalogue") << QByteArray("Kraterfahrt\n");
    QFile real(QStringLiteral(":/i18n/kraterfahrt_en.qm"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    const QByteArray whole = real.readAll();
    QTest::newRow("cut short") << whole.left(whole.size() / 2);
    QTest::newRow("only its header") << whole.left(16);
    // Qt takes some short pieces of a catalogue whole: the first of them
    // has all its messages cut off.
    for (qsizetype size = 1; size < whole.size(); ++size) {
        QTranslator translator;
        if (translator.load(reinterpret_cast<const uchar*>(whole.constData()), int(size)) && !translator.isEmpty()) {
            QTest::newRow("messages cut off") << whole.left(size);
            break;
        }
    }
}

void TestLanguage::badCatalogueLeavesGerman()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kraterfahrt_en.qm"));
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    GameWindows windows;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("English catalogue .* stays in German")));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QCOMPARE(sprache::einstellen(Sprache::Englisch, path), Sprache::Deutsch);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(sprache::aktuell(), Sprache::Deutsch);
    QCOMPARE(Form3->caption(), QStringLiteral("Hauptmenü"));
    QCOMPARE(Form3->Button2->caption(), QStringLiteral("Starten"));
    QCOMPARE(Form3->PlanetenAuswahl->itemText(0), QStringLiteral("Mond"));
}

namespace {

void chooseLanguage(Wahl wahl)
{
    vcl::TComboBox* list = Form3->SprachAuswahl;
    list->setCurrentIndex(int(wahl));
    emit list->activated(list->currentIndex());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace

// What the program wrote itself turns English with the layouts' texts, the
// chosen body stays chosen, and the choice is kept for the next start.
void TestLanguage::menuChoiceChangesEveryWindowAtOnce()
{
    auto windows = std::make_unique<GameWindows>();
    Form3->show();
    const QImage germanEmblem = Form3->Image2->grab().toImage();
    testsupport::choose(QStringLiteral("Merkur"));
    Form3->Button2Click();
    QCOMPARE(Form1->caption(), QStringLiteral("Merkur-landungssimulation"));

    chooseLanguage(Wahl::Englisch);
    QCOMPARE(sprache::aktuell(), Sprache::Englisch);
    QCOMPARE(Form3->caption(), QStringLiteral("Main menu"));
    QCOMPARE(Form3->Sprachlabel->caption(), QStringLiteral("Language"));
    QCOMPARE(Form3->ProblemAusgabe->caption(), QStringLiteral("Simulation started"));
    QCOMPARE(Form3->PlanetenAuswahl->text(), QStringLiteral("Mercury"));
    QCOMPARE(Form1->caption(), QStringLiteral("Mercury landing simulation"));
    QCOMPARE(Form1->Label1->caption(), QStringLiteral("Mercury landing"));
    QCOMPARE(Form1->PlanetAnzeige->accessibleName(), QStringLiteral("Mercury"));
    QVERIFY(Form3->Image2->grab().toImage() != germanEmblem);
    // The English name finds the body as the German one did.
    Form3->Button2Click();
    QCOMPARE(Form3->ProblemAusgabe->caption(), QStringLiteral("Simulation started"));
    QCOMPARE(Form1->g, 3.7);

    windows.reset();
    windows = std::make_unique<GameWindows>();
    QCOMPARE(Form3->SprachAuswahl->currentIndex(), int(Wahl::Englisch));
    chooseLanguage(Wahl::System);
    QCOMPARE(sprache::gespeichert(), Wahl::System);
    // The tests run where no language is set, or (under Wine, which has no
    // such thing) in English.
    QCOMPARE(sprache::aktuell(), sprache::ausSystem(QLocale::system().uiLanguages()));
    if (sprache::aktuell() == Sprache::Deutsch) {
        QCOMPARE(Form3->caption(), QStringLiteral("Hauptmenü"));
        QCOMPARE(Form3->Image2->grab().toImage(), germanEmblem);
    } else {
        QCOMPARE(Form3->caption(), QStringLiteral("Main menu"));
    }
}

void TestLanguage::menuListComesLastInTheTabOrder()
{
    GameWindows windows;
    // After the described controls, the sound box and the ways to play.
    const QList<QWidget*> order = {Form3->Button1, Form3->Button2, Form3->Button3,         Form3->PlanetenAuswahl,
                                   Form3->Button4, Form3->TonBox,  Form3->SpielartAuswahl, Form3->SprachAuswahl};
    QCOMPARE(testsupport::focusOrder(order), order);
}

void TestLanguage::helpInTheGamesLanguage_data()
{
    QTest::addColumn<Sprache>("sprache");
    QTest::addColumn<QString>("file");
    QTest::newRow("German") << Sprache::Deutsch << "Programmhilfe.pdf";
    QTest::newRow("English") << Sprache::Englisch << "ProgramHelp.pdf";
}

void TestLanguage::helpInTheGamesLanguage()
{
    QFETCH(Sprache, sprache);
    QFETCH(QString, file);
    sprache::einstellen(sprache);
    GameWindows windows;
    QStringList opened;
    vcl::setShellOpener([&](const QString& path) { opened << path; });
    Form3->Button3Click();
    vcl::setShellOpener(nullptr);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(QFileInfo(opened.first()).fileName(), file);
    // The run directory, where the tests run, holds it.
    QVERIFY2(QFileInfo::exists(opened.first()), qPrintable(opened.first()));
}

void TestLanguage::qtsOwnButtonsInTheGamesLanguage_data()
{
    QTest::addColumn<Sprache>("sprache");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("save");
    // From Qt's own catalogue (qt6-translations-l10n) in German; Qt's own
    // words in English.
    QTest::newRow("German") << Sprache::Deutsch << "Abbrechen"
                            << "Speichern";
    QTest::newRow("English") << Sprache::Englisch << "Cancel"
                             << "Save";
}

// What the report's save dialogs and message boxes are made of.
void TestLanguage::qtsOwnButtonsInTheGamesLanguage()
{
    QFETCH(Sprache, sprache);
    QFETCH(QString, cancel);
    QFETCH(QString, save);
    sprache::einstellen(sprache);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), save);
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"

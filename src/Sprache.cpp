#include "Sprache.h"

#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSet>
#include <QTranslator>

#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace sprache {

namespace {

const QString einstellung = QStringLiteral("sprache");
// Qt's own catalogues that hold texts the game shows: its dialogs and
// buttons, and the sound system's messages where Qt's sound system plays.
const QStringList qtKataloge = {
    QStringLiteral("qtbase"),
#ifdef KRATERFAHRT_QT_MULTIMEDIA
    QStringLiteral("qtmultimedia"),
#endif
};

Sprache g_aktuell = Sprache::Deutsch;
std::vector<std::unique_ptr<QTranslator>> g_uebersetzer;

void warnen(const QString& text)
{
    // Once each: a language chosen again is no news.
    static QSet<QString> gewarnt;
    if (gewarnt.contains(text))
        return;
    gewarnt.insert(text);
    qWarning("Kraterfahrt: %s", qPrintable(text));
}

// What every catalogue of the game translates: a catalogue that Qt takes
// but that does not hold it has lost its messages.
//: The name of the language of this catalogue, in that language.
const char* const eigenerName = QT_TRANSLATE_NOOP("Sprache", "Deutsch");

// A catalogue that loads and holds something; an empty or damaged file is
// none. Qt's own catalogues are taken as they come.
std::unique_ptr<QTranslator> laden(const QString& datei, bool spielKatalog)
{
    auto uebersetzer = std::make_unique<QTranslator>();
    if (!uebersetzer->load(datei) || uebersetzer->isEmpty())
        return nullptr;
    if (spielKatalog && uebersetzer->translate("Sprache", eigenerName).isEmpty())
        return nullptr;
    return uebersetzer;
}

// One of Qt's catalogues, read the first time one of Qt's own texts is
// asked for: every text of the game is looked up in every catalogue, and
// read at once, Qt's alone brought a fifth of a megabyte into memory before
// the menu's first frame, which shows none of Qt's texts.
class QtKatalog : public QTranslator {
public:
    explicit QtKatalog(QString datei) : m_datei(std::move(datei)) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        // Qt's own texts are its classes' (QFileDialog, QDialogButtonBox ...).
        // The layout direction, which Qt asks whenever a catalogue comes, is
        // left to right in each of the game's languages, as untranslated.
        if (!context || context[0] != 'Q' || std::strcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
            return {};
        std::call_once(m_gelesen, [this] {
            if (!m_katalog.load(m_datei) || m_katalog.isEmpty())
                warnen(QStringLiteral("Qt's catalogue %1 cannot be read; Qt's own texts stay in English").arg(m_datei));
        });
        return m_katalog.translate(context, sourceText, disambiguation, n);
    }
    bool isEmpty() const override { return false; }

private:
    QString m_datei;
    mutable std::once_flag m_gelesen;
    mutable QTranslator m_katalog;
};

// Qt's catalogue: beside the program where it ships with it (Windows), else
// where Qt keeps its translations.
std::unique_ptr<QTranslator> qtKatalog(const QString& name, const QString& code)
{
    const QString datei = name + u'_' + code + QStringLiteral(".qm");
    for (const QString& ort : {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)})
        if (QFileInfo pfad(QDir(ort).filePath(datei)); pfad.isFile())
            return std::make_unique<QtKatalog>(pfad.filePath());
    warnen(QStringLiteral("Qt's catalogue %1 was not found; Qt's own texts stay in English").arg(datei));
    return nullptr;
}

}  // namespace

Sprache ausSystem(const QStringList& uiLanguages)
{
    bool andere = false;
    for (const QString& eintrag : uiLanguages) {
        const QString sprache = eintrag.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (sprache == u"de")
            return Sprache::Deutsch;
        if (sprache == u"en")
            return Sprache::Englisch;
        if (sprache == u"c" || sprache == u"posix")
            break;
        andere = andere || !sprache.isEmpty();
    }
    return andere ? Sprache::Englisch : Sprache::Deutsch;
}

Sprache fuer(Wahl wahl)
{
    switch (wahl) {
    case Wahl::Deutsch:
        return Sprache::Deutsch;
    case Wahl::Englisch:
        return Sprache::Englisch;
    case Wahl::System:
        break;
    }
    return ausSystem(QLocale::system().uiLanguages());
}

Wahl gespeichert()
{
    const QString wert = settings::open()->value(einstellung).toString();
    if (wert == kuerzel(Sprache::Deutsch))
        return Wahl::Deutsch;
    if (wert == kuerzel(Sprache::Englisch))
        return Wahl::Englisch;
    return Wahl::System;
}

void speichern(Wahl wahl)
{
    const auto store = settings::open();
    if (wahl == Wahl::System)
        store->remove(einstellung);
    else
        store->setValue(einstellung, kuerzel(fuer(wahl)));
}

QString kuerzel(Sprache sprache)
{
    return sprache == Sprache::Englisch ? QStringLiteral("en") : QStringLiteral("de");
}

Sprache einstellen(Sprache sprache, const QString& katalog)
{
    for (const auto& uebersetzer : g_uebersetzer)
        QCoreApplication::removeTranslator(uebersetzer.get());
    g_uebersetzer.clear();

    if (sprache == Sprache::Englisch) {
        const QString datei = katalog.isEmpty() ? QStringLiteral(":/i18n/kraterfahrt_en.qm") : katalog;
        if (auto spiel = laden(datei, true)) {
            g_uebersetzer.push_back(std::move(spiel));
        } else {
            warnen(QStringLiteral("the English catalogue %1 cannot be loaded; the game stays in German").arg(datei));
            sprache = Sprache::Deutsch;
        }
    }
    // Qt's texts are English as written.
    if (sprache == Sprache::Deutsch)
        for (const QString& name : qtKataloge)
            if (auto qt = qtKatalog(name, kuerzel(sprache)))
                g_uebersetzer.push_back(std::move(qt));
    for (const auto& uebersetzer : g_uebersetzer)
        QCoreApplication::installTranslator(uebersetzer.get());
    g_aktuell = sprache;
    return sprache;
}

Sprache aktuell()
{
    return g_aktuell;
}

QString vorab(const char* context, const char* text)
{
    // Once there is an application, its translators say it.
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, text);
    static const std::unique_ptr<QTranslator> katalog =
        fuer(gespeichert()) == Sprache::Englisch ? laden(QStringLiteral(":/i18n/kraterfahrt_en.qm"), true) : nullptr;
    const QString uebersetzt = katalog ? katalog->translate(context, text) : QString();
    return uebersetzt.isEmpty() ? QString::fromUtf8(text) : uebersetzt;
}

}  // namespace sprache

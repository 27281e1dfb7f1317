#include "Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace uebersetzung {

namespace {
// The language the game is written in: spoken where the desktop names none.
const QString ausgangssprache = QStringLiteral("de");
}  // namespace

QString sprache(const QStringList& oberflaechenSprachen)
{
    for (const QString& name : oberflaechenSprachen) {
        const QLocale locale(name);
        if (name.isEmpty() || name == u"C" || name == u"POSIX" || locale.language() == QLocale::C)
            continue;
        return QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
    }
    return ausgangssprache;
}

bool laden(QCoreApplication& app)
{
    const QString name = QStringLiteral("qtbase_") + sprache(QLocale::system().uiLanguages());
    // Where Qt keeps its catalogues, or beside the program where it brings
    // its own (Windows).
    for (const QString& ort : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                               QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
        auto* qt = new QTranslator(&app);
        if (qt->load(name, ort)) {
            QCoreApplication::installTranslator(qt);
            return true;
        }
        delete qt;
    }
    return false;
}

}  // namespace uebersetzung

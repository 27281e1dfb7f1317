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
    auto* qt = new QTranslator(&app);
    const QString code = sprache(QLocale::system().uiLanguages());
    if (!qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    QCoreApplication::installTranslator(qt);
    return true;
}

}  // namespace uebersetzung

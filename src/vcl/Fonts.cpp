#include "Fonts.h"

#include "FontTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHash>

#include <algorithm>
#include <iterator>

namespace vcl {

namespace {

// Loads a font file once; returns the family it registers, or an empty
// string when the file is not there (the caller then falls back).
QString loadFontFile(const QString& path)
{
    static QHash<QString, QString> loaded;
    if (const auto it = loaded.constFind(path); it != loaded.constEnd())
        return *it;
    QString family;
    if (QFile::exists(path)) {
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            family = families.first();
    }
    loaded.insert(path, family);
    return family;
}

#ifdef Q_OS_WIN
// Windows lacks some faces the layouts name: the substitutes we draw them in
// on Linux come with the program, in fonts/ beside it.
void registerBundledFonts()
{
    static const bool registered = [] {
        const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        const QStringList files = fonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
        for (const QString& file : files)
            loadFontFile(fonts.filePath(file));
        return true;
    }();
    Q_UNUSED(registered);
}
#endif

}  // namespace

QString fontFamily(const QString& windowsName)
{
#ifdef Q_OS_WIN
    registerBundledFonts();
#endif
    const auto entry = std::find_if(std::begin(kraterfahrt::fontTable), std::end(kraterfahrt::fontTable),
                                    [&](const kraterfahrt::FontEntry& e) { return e.name == windowsName; });
    if (entry == std::end(kraterfahrt::fontTable))
        return windowsName;
    // Fixedsys is a single 15 px bitmap strike, on Windows and in Wine's
    // fixedsys.ttf; the layouts ask for 11, 27 and 48 px, which need a
    // scalable terminal face.
    if (windowsName == u"Fixedsys")
        return entry->face.toString();
#ifdef Q_OS_WIN
    if (QFontDatabase::hasFamily(windowsName))
        return windowsName;
#endif
    if (entry->face.startsWith(u'/')) {
#ifdef Q_OS_WIN
        // Brought along in fonts/, registered under its own name.
        return windowsName;
#else
        // A face such as Wine's metric-compatible Tahoma that is not on
        // fontconfig's path.
        const QString family = loadFontFile(entry->face.toString());
        return family.isEmpty() ? kraterfahrt::defaultFace.toString() : family;
#endif
    }
    return entry->face.toString();
}

void fitFace(QFont& font)
{
#ifdef Q_OS_WIN
    // As fontconfig hints on Linux: only vertically, so that every glyph
    // keeps its designed advance. Fully hinted, each advance is rounded to
    // whole pixels, and a long caption grows past the element laid out for it.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    if (font.family() != fontFamily(QStringLiteral("Fixedsys")) || font.family() == u"Fixedsys") {
        // A face chosen over an inherited Fixedsys must not keep its width.
        font.setStretch(QFont::AnyStretch);
        return;
    }
    // Terminus is half an em wide. Fixedsys is 8 px wide at its 15 px
    // strike and about two thirds of an em when Windows scales it up.
    font.setStretch(font.pixelSize() <= 15 ? 145 : 133);
}

void registerOwnFaces()
{
    for (const kraterfahrt::FontEntry& entry : kraterfahrt::fontTable)
        fontFamily(entry.name.toString());
}

QFont makeFont(const QString& windowsName, int pixelHeight, bool bold)
{
    QFont font(fontFamily(windowsName));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    fitFace(font);
    return font;
}

}  // namespace vcl

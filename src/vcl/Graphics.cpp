#include "Graphics.h"

#include "Pixels.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QFontDatabase>
#include <QHash>
#include <QPalette>
#include <QResource>

#include <stdexcept>
#include <thread>

#if KRATERFAHRT_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace vcl {

QColor toQColor(TColor color)
{
    if (color == clNone)
        return {};
    if ((color & clSystemColor) == clSystemColor) {
        const QPalette palette = QApplication::palette();
        switch (color) {
        case clWindowText: return palette.color(QPalette::WindowText);
        case clBtnFace: return palette.color(QPalette::Button);
        case clHighlight:
        case clMenuHighlight: return palette.color(QPalette::Highlight);
        default: return palette.color(QPalette::Window);
        }
    }
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

TColor colorFromName(const QString& name)
{
    static const QHash<QString, TColor> named = {
        {QStringLiteral("clBlack"), clBlack},     {QStringLiteral("clRed"), clRed},
        {QStringLiteral("clGreen"), clGreen},     {QStringLiteral("clLime"), clLime},
        {QStringLiteral("clAqua"), clAqua},       {QStringLiteral("clWhite"), clWhite},
        {QStringLiteral("clOlive"), clOlive},     {QStringLiteral("clFuchsia"), clFuchsia},
        {QStringLiteral("clSilver"), clSilver},   {QStringLiteral("clNavy"), clNavy},
        {QStringLiteral("clGray"), clGray},       {QStringLiteral("clNone"), clNone},
        {QStringLiteral("clWindowText"), clWindowText},
        {QStringLiteral("clBtnFace"), clBtnFace},
        {QStringLiteral("clHighlight"), clHighlight},
        {QStringLiteral("clMenuHighlight"), clMenuHighlight},
    };
    if (const auto it = named.constFind(name); it != named.constEnd())
        return *it;
    if (name.startsWith(u'$')) {
        bool ok = false;
        const uint value = name.mid(1).toUInt(&ok, 16);
        if (ok)
            return value;
    }
    throw std::invalid_argument("unknown colour " + name.toStdString());
}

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
    if (windowsName == u"Fixedsys") {
        // Fixedsys is a single 15 px bitmap strike, on Windows and in Wine's
        // fixedsys.ttf; the layouts ask for 11, 27 and 48 px, which need a
        // scalable terminal face.
        return QStringLiteral("Terminus (TTF)");
    }
#ifdef Q_OS_WIN
    if (QFontDatabase::hasFamily(windowsName))
        return windowsName;
#else
    if (windowsName == u"Tahoma") {
        // Wine's metric-compatible Tahoma is not on fontconfig's path.
        const QString family = loadFontFile(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
        return family.isEmpty() ? QStringLiteral("DejaVu Sans") : family;
    }
#endif
    if (windowsName == u"Arial Narrow")
        return QStringLiteral("Liberation Sans Narrow");
    if (windowsName == u"Forte")
        return QStringLiteral("Kaushan Script");
    return windowsName;
}

void fitFace(QFont& font)
{
    if (font.family() != fontFamily(QStringLiteral("Fixedsys")) || font.family() == u"Fixedsys") {
        // A face chosen over an inherited Fixedsys must not keep its width.
        font.setStretch(QFont::AnyStretch);
        return;
    }
    // Terminus is half an em wide. Fixedsys is 8 px wide at its 15 px
    // strike and about two thirds of an em when Windows scales it up.
    font.setStretch(font.pixelSize() <= 15 ? 145 : 133);
}

struct FontWarmUp::Private {
    std::thread thread;
};

FontWarmUp::FontWarmUp() : d(new Private)
{
#if KRATERFAHRT_HAVE_FONTCONFIG
    // Reading fontconfig's configuration and caches is the largest part of
    // showing the first text; it needs no display, and fontconfig makes its
    // default configuration once, whichever thread asks first.
    d->thread = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp()
{
    if (d->thread.joinable())
        d->thread.join();
    delete d;
}

QImage readPicture(const QString& fileName)
{
    const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (format == "pixels") {
        // Built in without compression, the pixels are used where they lie.
        const QResource resource(fileName);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            return wrapPixels(resource.data(), resource.size());
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        return wrapPixels(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()).copy();
    }
    if (format != "png" && format != "gif")
        return {};
    // Told the format, Qt goes straight to its reader; left to guess, it
    // would load every image plugin installed to ask each about the file.
    QImageReader reader(fileName, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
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

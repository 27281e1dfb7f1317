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

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
        case clWindowText:
            return palette.color(QPalette::WindowText);
        case clBtnFace:
            return palette.color(QPalette::Button);
        case clHighlight:
        case clMenuHighlight:
            return palette.color(QPalette::Highlight);
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

TColor colorFromName(const QString& name)
{
    static const QHash<QString, TColor> named = {
        {QStringLiteral("clBlack"), clBlack},
        {QStringLiteral("clRed"), clRed},
        {QStringLiteral("clGreen"), clGreen},
        {QStringLiteral("clLime"), clLime},
        {QStringLiteral("clAqua"), clAqua},
        {QStringLiteral("clWhite"), clWhite},
        {QStringLiteral("clOlive"), clOlive},
        {QStringLiteral("clFuchsia"), clFuchsia},
        {QStringLiteral("clSilver"), clSilver},
        {QStringLiteral("clNavy"), clNavy},
        {QStringLiteral("clGray"), clGray},
        {QStringLiteral("clNone"), clNone},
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

}  // namespace vcl

// Outside any namespace, as Qt's resource functions are declared.
static void registerTwiceSizePictures()
{
    Q_INIT_RESOURCE(pictures_2x);
}

namespace vcl {

void useTwiceSizePictures()
{
    static const bool registered = (registerTwiceSizePictures(), true);
    Q_UNUSED(registered);
}

QString doubleSizeName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const qsizetype slash = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u':'));
    if (dot <= slash + 1)
        return fileName + QStringLiteral("@2x");
    return fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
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

namespace {

const QString notFound = QStringLiteral("Die Datei wurde nicht gefunden.");
const QString notAFile = QStringLiteral("Unter diesem Namen liegt keine gewöhnliche Datei.");
const QString noPermission = QStringLiteral("Die Datei darf nicht gelesen werden.");
const QString tooLarge = QStringLiteral("Das Bild ist zu groß, um angezeigt zu werden.");
const QString notAPicture = QStringLiteral("Die Datei ist kein gültiges PNG- oder GIF-Bild.");

#ifdef Q_OS_UNIX
QString openFailure(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return notFound;
    case EACCES:
    case EPERM:
        return noPermission;
    default:
        return QString::fromLocal8Bit(std::strerror(error)) + u'.';
    }
}
#endif

// Opens the file for reading if it is a regular file. A pipe's open() would
// wait for a writer, and a device's may wait or have effects of its own, so
// the kind is checked first; the open itself does not wait either, in case
// the name was swapped for a pipe in between.
void openRegularFile(QFile& file, const QString& fileName)
{
    if (fileName.startsWith(u':')) {  // built into the program: no pipe can hide there
        file.setFileName(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw pictureError(fileName, notFound);
        return;
    }
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(fileName);
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        throw pictureError(fileName, openFailure(errno));
    if (!S_ISREG(status.st_mode))
        throw pictureError(fileName, notAFile);
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw pictureError(fileName, openFailure(errno));
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        throw pictureError(fileName, notAFile);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw pictureError(fileName, file.errorString());
    }
#else
    const QFileInfo info(fileName);
    if (!info.exists())
        throw pictureError(fileName, notFound);
    if (!info.isFile())
        throw pictureError(fileName, notAFile);
    file.setFileName(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw pictureError(fileName, info.isReadable() ? file.errorString() : noPermission);
#endif
}

}  // namespace

std::runtime_error pictureError(const QString& fileName, const QString& reason)
{
    return std::runtime_error(
        QStringLiteral("Das Bild „%1“ kann nicht geladen werden. %2").arg(fileName, reason).toStdString());
}

PictureFile readPictureFile(const QString& fileName)
{
    QFile file;
    openRegularFile(file, fileName);
    const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (format != "png" && format != "gif")
        throw pictureError(fileName, notAPicture);
    // Told the format, Qt goes straight to its reader; left to guess, it
    // would load every image plugin installed to ask each about the file.
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    PictureFile picture;
    if (reader.canRead())
        picture.size = reader.size();
    if (picture.size.isEmpty())
        throw pictureError(fileName, notAPicture);
    // Shown, every picture takes four bytes a pixel, however small its
    // decoded form. Checked here so that the reason can be told: over its
    // own limit, Qt's reader fails as if the file were damaged.
    const qint64 shownBytes = qint64(picture.size.width()) * picture.size.height() * 4;
    const int limitMegabytes = QImageReader::allocationLimit();
    if (limitMegabytes > 0 && shownBytes > qint64(limitMegabytes) * 1024 * 1024)
        throw pictureError(fileName, tooLarge);
    picture.frameCount = std::max(reader.imageCount(), 1);
    picture.first = reader.read();
    if (picture.first.isNull())
        throw pictureError(fileName, notAPicture);
    return picture;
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

#include "PictureFiles.h"

#include "Pixels.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vcl {

namespace {

void (*g_twiceSizePictures)() = nullptr;

}  // namespace

void setTwiceSizePictures(void (*makeAvailable)())
{
    g_twiceSizePictures = makeAvailable;
}

void useTwiceSizePictures()
{
    static bool made = false;
    if (!made && g_twiceSizePictures) {
        made = true;
        g_twiceSizePictures();
    }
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

// The reasons an error box gives, in the language of the moment.
//: Why a picture file cannot be loaded (the second sentence of an error box).
const char* const notFound = QT_TRANSLATE_NOOP("vcl", "Die Datei wurde nicht gefunden.");
//: Why a picture file cannot be loaded: the name is a directory, a pipe or a device.
const char* const notAFile = QT_TRANSLATE_NOOP("vcl", "Unter diesem Namen liegt keine gewöhnliche Datei.");
//: Why a picture file cannot be loaded.
const char* const noPermission = QT_TRANSLATE_NOOP("vcl", "Die Datei darf nicht gelesen werden.");
//: Why a picture file cannot be loaded.
const char* const tooLarge = QT_TRANSLATE_NOOP("vcl", "Das Bild ist zu groß, um angezeigt zu werden.");
//: Why a picture file cannot be loaded.
const char* const notAPicture = QT_TRANSLATE_NOOP("vcl", "Die Datei ist kein gültiges PNG- oder GIF-Bild.");

QString reason(const char* text)
{
    return QCoreApplication::translate("vcl", text);
}

#ifdef Q_OS_UNIX
QString openFailure(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return reason(notFound);
    case EACCES:
    case EPERM:
        return reason(noPermission);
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
            throw pictureError(fileName, reason(notFound));
        return;
    }
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(fileName);
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        throw pictureError(fileName, openFailure(errno));
    if (!S_ISREG(status.st_mode))
        throw pictureError(fileName, reason(notAFile));
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw pictureError(fileName, openFailure(errno));
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        throw pictureError(fileName, reason(notAFile));
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw pictureError(fileName, file.errorString());
    }
#else
    const QFileInfo info(fileName);
    if (!info.exists())
        throw pictureError(fileName, reason(notFound));
    if (!info.isFile())
        throw pictureError(fileName, reason(notAFile));
    file.setFileName(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw pictureError(fileName, info.isReadable() ? file.errorString() : reason(noPermission));
#endif
}

}  // namespace

std::runtime_error pictureError(const QString& fileName, const QString& reason)
{
    //: An error box: %1 is the picture's file name, %2 the reason.
    return std::runtime_error(QCoreApplication::translate("vcl", "Das Bild „%1“ kann nicht geladen werden. %2")
                                  .arg(fileName, reason)
                                  .toStdString());
}

PictureFile readPictureFile(const QString& fileName)
{
    QFile file;
    openRegularFile(file, fileName);
    const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (format != "png" && format != "gif")
        throw pictureError(fileName, reason(notAPicture));
    // Told the format, Qt goes straight to its reader; left to guess, it
    // would load every image plugin installed to ask each about the file.
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    PictureFile picture;
    if (reader.canRead())
        picture.size = reader.size();
    if (picture.size.isEmpty())
        throw pictureError(fileName, reason(notAPicture));
    // Shown, every picture takes four bytes a pixel, however small its
    // decoded form. Checked here so that the reason can be told: over its
    // own limit, Qt's reader fails as if the file were damaged.
    const qint64 shownBytes = qint64(picture.size.width()) * picture.size.height() * 4;
    const int limitMegabytes = QImageReader::allocationLimit();
    if (limitMegabytes > 0 && shownBytes > qint64(limitMegabytes) * 1024 * 1024)
        throw pictureError(fileName, reason(tooLarge));
    picture.frameCount = std::max(reader.imageCount(), 1);
    picture.first = reader.read();
    if (picture.first.isNull())
        throw pictureError(fileName, reason(notAPicture));
    return picture;
}

}  // namespace vcl

/*
 * Creates the canvases the pictures are painted on, writes finished images to disk and readies
 * fonts for lettering. Both writers join folder and name themselves and throw std::runtime_error
 * with the path on failure, as loadFont does for a bad font file. The family name that loadFont
 * returns can go straight to boldFont.
 */
#include "Canvas.h"

#include "vcl/Pixels.h"

#include <QFontDatabase>
#include <QSaveFile>

#include <stdexcept>
#include <string>

namespace picturegen {

QImage blankImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void savePng(const QImage& img, const QString& dir, const char* name)
{
    const QString path = dir + QLatin1Char('/') + QLatin1String(name);
    if (!img.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void savePixels(const QImage& img, const QString& dir, const char* name)
{
    const QString path = dir + QLatin1Char('/') + QLatin1String(name);
    const QByteArray bytes = vcl::encodePixels(img);
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so an empty encoding or a short write leaves
    // an earlier file untouched.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString loadFont(const QString& file)
{
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList{};
    if (families.isEmpty())
        throw std::runtime_error("cannot load font " + file.toStdString());
    return families.first();
}

QFont boldFont(const QString& family, qreal pixelSize)
{
    QFont f(family);
    // Qt takes whole pixels here, so 12.5 becomes 13.
    f.setPixelSize(int(std::lround(pixelSize)));
    f.setBold(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

}  // namespace picturegen

/*
 * Turns a picture into a flat run of bytes and back. encodePixels brings the picture to a drawable
 * format, then writes a header and padded rows; wrapPixels checks such bytes and lays a QImage
 * over them. Both take the format number from kFormats and work out the row length alike, so a
 * change to one side must be made on the other.
 */
#include "Pixels.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace vcl {

namespace {

constexpr char kMagic[4] = {'K', 'F', 'P', 'X'};
constexpr qsizetype kHeaderSize = 16;
// Far beyond any picture of the game, small enough that no product of
// these overflows.
constexpr quint32 kMaxSide = 16384;

// An entry's position is the format number stored in the header: reordering them would make
// existing files read wrongly.
constexpr std::array<QImage::Format, 3> kFormats = {
    QImage::Format_Grayscale8,
    QImage::Format_RGB32,
    QImage::Format_ARGB32_Premultiplied,
};

}  // namespace

QImage drawableForm(QImage picture)
{
    switch (picture.format()) {
    case QImage::Format_Invalid:
    case QImage::Format_Grayscale8:
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
        break;
    default:
        picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    }
    return picture;
}

QByteArray encodePixels(const QImage& picture)
{
    const QImage drawable = drawableForm(picture);
    const auto format = std::find(kFormats.begin(), kFormats.end(), drawable.format());
    if (drawable.isNull() || format == kFormats.end())
        return {};
    // Rounded up to whole 4-byte words: a grey row 5 pixels wide takes (5 + 3) / 4 * 4 = 8 bytes,
    // a 32-bit one 20.
    const qsizetype rowBytes = (qsizetype(drawable.width()) * drawable.depth() / 8 + 3) / 4 * 4;
    QByteArray bytes(kHeaderSize + rowBytes * drawable.height(), '\0');
    char* out = bytes.data();
    std::memcpy(out, kMagic, 4);
    qToLittleEndian<quint32>(quint32(drawable.width()), out + 4);
    qToLittleEndian<quint32>(quint32(drawable.height()), out + 8);
    qToLittleEndian<quint32>(quint32(format - kFormats.begin()), out + 12);
    // Row by row, since QImage's own stride may differ; the padding keeps the zeros the array was
    // filled with.
    for (int y = 0; y < drawable.height(); ++y)
        std::memcpy(out + kHeaderSize + y * rowBytes, drawable.constScanLine(y),
                    size_t(drawable.width()) * size_t(drawable.depth() / 8));
    return bytes;
}

QImage wrapPixels(const uchar* data, qsizetype size)
{
    if (!data || size < kHeaderSize || std::memcmp(data, kMagic, 4) != 0)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(data + 4);
    const quint32 height = qFromLittleEndian<quint32>(data + 8);
    const quint32 formatCode = qFromLittleEndian<quint32>(data + 12);
    // Checked before anything is multiplied: at the limit a 32-bit row is 65536 bytes and all rows
    // together 1 GiB.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || formatCode >= kFormats.size())
        return {};
    const QImage::Format format = kFormats[formatCode];
    const int bytesPerPixel = format == QImage::Format_Grayscale8 ? 1 : 4;
    const qsizetype rowBytes = (qsizetype(width) * bytesPerPixel + 3) / 4 * 4;
    // An exact match, so both truncated bytes and trailing extras are refused.
    if (size != kHeaderSize + rowBytes * qsizetype(height))
        return {};
    const uchar* pixels = data + kHeaderSize;
    QImage picture(pixels, int(width), int(height), rowBytes, format);
    // Qt reads 32-bit pixels as whole words; bytes that do not start on a
    // word boundary get a copy that does.
    if (reinterpret_cast<quintptr>(pixels) % 4 != 0)
        picture = picture.copy();
    return picture;
}

}  // namespace vcl

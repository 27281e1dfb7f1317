// Pictures kept as the very pixels they are drawn from.
//
// The main menu's pictures and the window icon are built into the program
// in this form: showing them then takes no decoding and, since the bytes
// stay where the program was loaded, no memory of their own. The layout is
// 16 bytes of header, "KFPX" then width, height and format as 32-bit
// little-endian numbers, followed by the rows, each padded to 4 bytes.
// Formats: 0 is 8-bit grey, 1 is opaque 32-bit 0xffRRGGBB words and 2 is
// 32-bit 0xAARRGGBB words with the colour premultiplied by alpha, the words
// in the machine's own byte order.
#pragma once

#include <QByteArray>
#include <QImage>

namespace vcl {

// The form a picture is kept in and drawn from: everything but grey
// becomes one of the screen's own two 32-bit forms, with or without alpha,
// which draw as plain copies. Grey stays 8-bit grey: converting it would
// take four times the memory, and freshly taken memory is what costs most
// while the first window comes up; drawing converts only what is on screen.
// A null picture stays null.
QImage drawableForm(QImage picture);

// The picture in its drawable form, as the bytes of a pixel file.
QByteArray encodePixels(const QImage& picture);

// A picture over the pixel file's bytes, without copying them: the bytes
// must outlive it. A null image when they are not a whole pixel file.
QImage wrapPixels(const uchar* data, qsizetype size);

}  // namespace vcl

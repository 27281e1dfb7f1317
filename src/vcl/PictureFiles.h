// Reading picture files: the built-in pictures, their twice-size
// companions, and the files a player names.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <stdexcept>

namespace vcl {

// Reads a PNG or GIF picture (its first frame) or a pixel file (Pixels.h),
// trusting the file name's extension; a null image when the file does not
// hold that kind of picture.
QImage readPicture(const QString& fileName);

// Names how the program's twice-size pictures (":/pictures/name@2x.ext")
// are made available: they cost nothing until a screen of more than one
// pixel per unit is to show one. Without it there are none.
void setTwiceSizePictures(void (*makeAvailable)());
// Makes them available, once. Call once such a screen is to show a
// built-in picture.
void useTwiceSizePictures();

// The name of a picture's twice-size companion, Qt's way: "Mars.png" gives
// "Mars@2x.png".
QString doubleSizeName(const QString& fileName);

// A picture file read whole, so that a bad one is refused before anything
// that shows it changes.
struct PictureFile {
    QImage first;  // the first frame
    QSize size;
    int frameCount = 1;
};

// Reads a PNG or GIF file, the name's extension saying which. Only a regular
// file is opened, and never in a way that could wait on a pipe or a device.
// Throws std::runtime_error naming the file and what kept it from loading:
// not found, not a file, no permission to read, too large to show, or not a
// valid PNG or GIF picture.
PictureFile readPictureFile(const QString& fileName);

// The error a picture that cannot be loaded is reported with.
std::runtime_error pictureError(const QString& fileName, const QString& reason);

}  // namespace vcl

// Colours, fonts and pictures as the game's code speaks of them.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>
#include <stdexcept>

namespace vcl {

// A colour with red in the low byte (0x00BBGGRR). Values with the top byte
// 0xFF name a system colour by its index instead of an RGB value.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clNone = 0x1FFFFFFF;

inline constexpr TColor clSystemColor = 0xFF000000;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clMenuHighlight = clSystemColor | 29;

// Resolves system colours through the application palette; clNone gives an
// invalid QColor so callers can tell "no colour" from black.
QColor toQColor(TColor color);

// Looks a colour up by its constant name ("clRed") or reads a "$BBGGRR" hex
// literal; throws std::invalid_argument for anything else.
TColor colorFromName(const QString& name);

// Maps a Windows font family to the face that draws it here and makes sure
// the face is loaded. Unknown names pass through unchanged.
QString fontFamily(const QString& windowsName);

// Widens the face that stands in for Fixedsys to Fixedsys's character
// width, so texts keep the widths their layouts were made for (the throttle's
// end labels must sit under the throttle's ends). Other faces are unchanged.
// On Windows every face keeps the widths it has on Linux.
void fitFace(QFont& font);

// Starts the font system's one-time set-up on another thread, so that it
// overlaps the application's connection to the display; the returned object
// waits for it when destroyed. Call first thing in main().
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    struct Private;
    Private* d;
};

// Reads a PNG or GIF picture (its first frame) or a pixel file (Pixels.h),
// trusting the file name's extension; a null image when the file does not
// hold that kind of picture.
QImage readPicture(const QString& fileName);

// Makes the program's twice-size pictures (":/pictures/name@2x.ext")
// available; until then they cost nothing. Call once a screen of more than
// one pixel per unit is to show a built-in picture.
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

// A font as the layouts give it: family name and character height in pixels.
QFont makeFont(const QString& windowsName, int pixelHeight, bool bold = false);

}  // namespace vcl

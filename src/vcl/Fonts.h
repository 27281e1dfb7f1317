// Fonts as the layouts name them, and the faces that draw them here.
#pragma once

#include <QFont>
#include <QString>

namespace vcl {

// Maps a Windows font family to the face that draws it here and makes sure
// the face is loaded. Unknown names pass through unchanged.
QString fontFamily(const QString& windowsName);

// Widens the face that stands in for Fixedsys to Fixedsys's character
// width, so texts keep the widths their layouts were made for (the throttle's
// end labels must sit under the throttle's ends). Other faces are unchanged.
// On Windows every face keeps the widths it has on Linux.
void fitFace(QFont& font);

// Registers every face the program brings along or finds outside the
// system's font paths, as the first text in it would.
void registerOwnFaces();

// A font as the layouts give it: family name and character height in pixels.
QFont makeFont(const QString& windowsName, int pixelHeight, bool bold = false);

}  // namespace vcl

// Colours as the layouts and the game's code name them.
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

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

}  // namespace vcl

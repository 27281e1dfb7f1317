/*
 * Turns the layouts' colour words into TColor numbers and those numbers into Qt colours. Text is
 * parsed by name or as hex, and the number is translated to a QColor only when a widget needs one,
 * so system colours follow the application palette of that moment.
 */
#include "Colors.h"

#include <QApplication>
#include <QHash>
#include <QPalette>

#include <stdexcept>

namespace vcl {

QColor toQColor(TColor color)
{
    // This test must come before the RGB line: clNone is 0x1FFFFFFF, so it fails the system test
    // and its low three bytes would give white.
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
        // A system index without a case of its own falls back to the window background.
        default:
            return palette.color(QPalette::Window);
        }
    }
    // Red sits in the lowest byte: clNavy, 0x800000, gives red 0, green 0, blue 128.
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
        // "$0000FF" reads as 255, which is clRed. A bare "$", a non-hex digit or a number beyond
        // 32 bits clears ok and ends in the throw.
        const uint value = name.mid(1).toUInt(&ok, 16);
        if (ok)
            return value;
    }
    throw std::invalid_argument("unknown colour " + name.toStdString());
}

}  // namespace vcl

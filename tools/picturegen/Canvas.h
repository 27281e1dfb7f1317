// What every picture is painted on, and how it is written out.
#pragma once

#include "Maths.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace picturegen {

// A transparent premultiplied canvas.
QImage blankImage(int w, int h);

inline QRgb packPremultiplied(Vec3 premul, float alpha)
{
    const float a = clamp01(alpha);
    auto channel = [a](float v) { return int(std::min(clamp01(v), a) * 255.f + 0.5f); };
    return qRgba(channel(premul.x), channel(premul.y), channel(premul.z), int(a * 255.f + 0.5f));
}

inline QColor toColor(Vec3 c, float alpha = 1.f)
{
    return QColor::fromRgbF(clamp01(c.x), clamp01(c.y), clamp01(c.z), clamp01(alpha));
}

void savePng(const QImage& img, const QString& dir, const char* name);

// A built-in still that shows before the first frame, as the very pixels
// it is drawn from.
void savePixels(const QImage& img, const QString& dir, const char* name);

struct Fonts {
    QString sans;  // bold proportional, for lettering
    QString mono;  // bold monospace, for the digit rain
};

// The family name of the font in the file.
QString loadFont(const QString& file);

QFont boldFont(const QString& family, qreal pixelSize);

}  // namespace picturegen

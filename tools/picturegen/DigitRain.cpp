// digitrain.gif: green digits raining behind the console's controls.
#include "Noise.h"
#include "Pictures.h"

#include <QPainter>

namespace picturegen {

namespace {

struct RainColumn {
    bool active = false;
    int speed = 1;    // rows per frame
    int period = 10;  // rows until the pattern repeats
    int offset = 0;   // head row in frame 0
    int trail = 6;    // rows behind the head that are lit
    int bright = 2;   // of those, how many still glow bright
};

}  // namespace

// The digits stand still; only the lit stretch moves. Each cell changes when
// the head reaches it, when the glow leaves it, when it dims and when it goes
// dark, so a frame differs from the last in a few cells per stream rather
// than along every trail: the console repaints little per frame.
std::vector<QImage> paintDigitRain(const Fonts& fonts, int scale)
{
    constexpr int kW = 400, kH = 240, kFrames = 10, kCellW = 12, kCellH = 16;
    constexpr int kCols = kW / kCellW, kRows = kH / kCellH;
    Rng rng(5101);
    // A column only loops seamlessly if its heads travel a whole period in
    // the ten frames, so the period follows from the speed.
    std::vector<RainColumn> columns(kCols);
    for (RainColumn& col : columns) {
        col.active = rng.uniform() < 0.62f;
        const int pick = rng.below(20);
        col.speed = pick < 8 ? 1 : pick < 17 ? 2 : 3;
        col.period = col.speed * kFrames;
        col.trail = 4 + rng.below(std::min(col.period * 6 / 10, 13) - 3);
        col.bright = std::max(2, col.trail / 3);
        col.offset = rng.below(col.period);
    }
    const QFont font = boldFont(fonts.mono, 14);
    // The edit field, button and answer sit on plain black: easy to read, and
    // never repainted for the rain behind them.
    const QRectF controls(40, 84, 320, 90);
    // Around them the rain calms down.
    auto calm = [](float x, float y) {
        const float inX = smoothstep(26.f, 50.f, x) * smoothstep(374.f, 350.f, x);
        const float inY = smoothstep(70.f, 90.f, y) * smoothstep(190.f, 170.f, y);
        return 1.f - 0.58f * inX * inY;
    };

    std::vector<QImage> frames;
    for (int f = 0; f < kFrames; ++f) {
        QImage img(kW * scale, kH * scale, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::black);
        QPainter p(&img);
        if (scale != 1)
            p.scale(scale, scale);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(font);
        for (int cx = 0; cx < kCols; ++cx) {
            const RainColumn& col = columns[size_t(cx)];
            if (!col.active)
                continue;
            const int headRow = (col.offset + col.speed * f) % col.period;
            for (int r = 0; r < kRows; ++r) {
                const int behind = ((headRow - r) % col.period + col.period) % col.period;
                if (behind >= col.trail)
                    continue;
                const QRectF cell(2 + cx * kCellW, r * kCellH, kCellW, kCellH);
                if (cell.intersects(controls))
                    continue;
                const float dim = calm(float(cell.center().x()), float(cell.center().y()));
                // Each cell keeps its digit and its own shade of green; only
                // the head's digit flickers.
                const bool head = behind == 0;
                const uint32_t pick = head ? hashCell(cx, r, f + 7, 5103) : hashCell(cx, r, 0, 5104);
                const float shade = 0.82f + 0.18f * float(hashCell(cx, r, 1, 5105) % 1000u) / 999.f;
                const float level = head ? 1.f : (behind < col.bright ? 0.95f : 0.5f) * shade;
                Vec3 colour =
                    head ? Vec3{0.78f, 1.f, 0.82f} : Vec3{0.3f * level * level * level, level, 0.42f * level * level};
                // Dim the whitish parts harder than the green so the calm
                // zone stays green instead of turning grey.
                colour = colour * Vec3{dim * dim, dim, dim * dim};
                p.setPen(toColor(colour));
                p.drawText(cell, Qt::AlignCenter, QString(QChar(u'0' + int(pick % 10))));
            }
        }
        p.end();
        frames.push_back(img);
    }
    return frames;
}

}  // namespace picturegen

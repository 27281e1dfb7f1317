// Reduces true-colour frames to one shared palette of at most 256 colours
// and maps their pixels onto it.
#pragma once

#include "Maths.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <vector>

namespace picturegen {

// Everything below this alpha becomes a hole in a GIF.  Denser pixels keep
// their premultiplied colour, i.e. they are laid over black, which is what
// the game shows behind its transparent animations anyway.
constexpr int kGifAlphaCut = 36;

struct Palette {
    std::vector<Vec3> colours;  // 0..255 per channel
    int transparent = -1;
};

inline float colourDistance(const float* a, Vec3 b)
{
    // Green differences are the most visible; blue weighs as much as red
    // because the pictures are full of deep space blues and violets.
    return 3.f * sq(a[0] - b.x) + 4.f * sq(a[1] - b.y) + 3.f * sq(a[2] - b.z);
}

// One cell of the colour histogram: the mean colour that fell into it and
// how many pixels did.
struct ColourBin {
    float c[3];
    float weight;
};

// Every colour dense enough to survive in a GIF, over all frames, binned at
// six bits per channel.
std::vector<ColourBin> collectColours(const std::vector<QImage>& frames);

// Up to `target` colours that split the bins into boxes of about equal
// weight, always cutting the box that hides the most error.
std::vector<Vec3> medianCut(const std::vector<ColourBin>& bins, size_t target);

// Pulls each colour onto the centre of the bins nearest to it.
void refineColours(std::vector<Vec3>& colours, const std::vector<ColourBin>& bins, int rounds);

// The palette of an animation; with transparency, entry 0 is the hole.
Palette buildPalette(const std::vector<QImage>& frames, bool withTransparency);

// Nearest palette entry, cached per 6-bit colour cell: dithering produces
// few distinct cells, so most look-ups are a single array read.
class ColourMatcher {
public:
    explicit ColourMatcher(const Palette& pal) : pal_(pal), cache_(1 << 18, -1) {}

    int nearest(int r, int g, int b)
    {
        r = std::clamp(r, 0, 255);
        g = std::clamp(g, 0, 255);
        b = std::clamp(b, 0, 255);
        int& slot = cache_[(r >> 2) << 12 | (g >> 2) << 6 | (b >> 2)];
        if (slot < 0) {
            const float c[3] = {float((r & ~3) + 2), float((g & ~3) + 2), float((b & ~3) + 2)};
            float bestD = 1e30f;
            for (int i = 0; i < int(pal_.colours.size()); ++i) {
                if (i == pal_.transparent)
                    continue;
                const float d = colourDistance(c, pal_.colours[size_t(i)]);
                if (d < bestD) {
                    bestD = d;
                    slot = i;
                }
            }
        }
        return slot;
    }
    Vec3 colour(int index) const { return pal_.colours[size_t(index)]; }

private:
    const Palette& pal_;
    std::vector<int> cache_;
};

// Maps a region of a premultiplied image to palette indices, optionally
// with serpentine Floyd-Steinberg dithering.
std::vector<uint8_t> indexPixels(const QImage& img, const QRect& area, const Palette& pal, ColourMatcher& matcher,
                                 bool dither);

}  // namespace picturegen

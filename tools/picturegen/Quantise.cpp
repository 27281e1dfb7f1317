/*
 * Turns true-colour frames into one palette and then into palette indices. The pixels of all
 * frames are first gathered into a coarse histogram, whose bins are split into boxes; the box
 * means become the first colours, and a few rounds of k-means move them closer to the bins.
 * buildPalette runs these steps in that order and adds the transparent entry last. indexPixels
 * then maps a region through a ColourMatcher, which must belong to the same palette, because its
 * indices are written out unchanged. Colours stay in 0..255 per channel throughout.
 */
#include "Quantise.h"

#include <algorithm>

namespace picturegen {

std::vector<ColourBin> collectColours(const std::vector<QImage>& frames)
{
    constexpr int kBins = 1 << 18;  // 6 bits per channel
    struct Cell {
        uint32_t n = 0, r = 0, g = 0, b = 0;
    };
    std::vector<Cell> hist(kBins);
    for (const QImage& frame : frames) {
        const int w = frame.width(), h = frame.height();
        for (int y = 0; y < h; ++y) {
            // Reading a line as QRgb requires frames in a 32-bit format.
            const QRgb* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                const QRgb c = line[x];
                // Pixels this thin are left out so that they do not claim palette entries.
                if (qAlpha(c) < kGifAlphaCut)
                    continue;
                // The top six bits of each channel form the index: (255, 128, 0) gives 63, 32 and
                // 0, hence 63 * 4096 + 32 * 64 = 260096.
                Cell& cell = hist[size_t((qRed(c) >> 2) << 12 | (qGreen(c) >> 2) << 6 | (qBlue(c) >> 2))];
                ++cell.n;
                cell.r += uint32_t(qRed(c));
                cell.g += uint32_t(qGreen(c));
                cell.b += uint32_t(qBlue(c));
            }
        }
    }

    std::vector<ColourBin> bins;
    for (const Cell& cell : hist) {
        if (cell.n > 0) {
            const float n = float(cell.n);
            // The bin keeps the mean of its pixels rather than the middle of its cell, so a flat
            // colour survives the coarse binning exactly or nearly so.
            bins.push_back({{float(cell.r) / n, float(cell.g) / n, float(cell.b) / n}, n});
        }
    }
    return bins;
}

// Fewer than target colours come back when the bins run out or no box has any error left; no bins
// give an empty list.
std::vector<Vec3> medianCut(const std::vector<ColourBin>& bins, size_t target)
{
    struct Box {
        std::vector<int> members;
        Vec3 mean;
        double error = 0.0;
    };
    // The box must have members, since the mean divides by their total weight.
    auto measure = [&bins](Box& box) {
        double w = 0.0, r = 0.0, g = 0.0, b = 0.0;
        for (int i : box.members) {
            w += bins[i].weight;
            r += bins[i].c[0] * bins[i].weight;
            g += bins[i].c[1] * bins[i].weight;
            b += bins[i].c[2] * bins[i].weight;
        }
        box.mean = {float(r / w), float(g / w), float(b / w)};
        box.error = 0.0;
        for (int i : box.members)
            box.error += double(bins[i].weight) * colourDistance(bins[i].c, box.mean);
    };

    std::vector<Box> boxes;
    if (!bins.empty()) {
        Box all;
        for (int i = 0; i < int(bins.size()); ++i)
            all.members.push_back(i);
        measure(all);
        boxes.push_back(std::move(all));
    }
    // Median cut, always splitting the box that hides the most error. Frames
    // with nothing dense enough to keep leave no box to split.
    while (!boxes.empty() && boxes.size() < target) {
        // A box with a single member cannot be split and ranks at -1, so it is picked only when no
        // splittable box is left, and the check below then ends the loop.
        auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return (a.members.size() > 1 ? a.error : -1.0) < (b.members.size() > 1 ? b.error : -1.0);
        });
        if (worst->members.size() < 2 || worst->error <= 0.0)
            break;
        // This reference points into boxes, and push_back may move the elements. Appending the
        // upper half therefore has to stay the last step of the round.
        Box& box = *worst;
        int axis = 0;
        double bestSpread = -1.0;
        for (int a = 0; a < 3; ++a) {
            double spread = 0.0, w = 0.0;
            const float m = a == 0 ? box.mean.x : a == 1 ? box.mean.y : box.mean.z;
            for (int i : box.members) {
                spread += bins[i].weight * sq(bins[i].c[a] - m);
                w += bins[i].weight;
            }
            // The weighted variance is scaled by the same 4 for green and 3 for red and blue as in
            // colourDistance, so the axis chosen is the one that matters most to that measure.
            spread *= (a == 1 ? 4.0 : 3.0) / w;
            if (spread > bestSpread) {
                bestSpread = spread;
                axis = a;
            }
        }
        std::sort(box.members.begin(), box.members.end(),
                  [&bins, axis](int l, int r) { return bins[l].c[axis] < bins[r].c[axis]; });
        double total = 0.0;
        for (int i : box.members)
            total += bins[i].weight;
        double run = 0.0;
        // The cut stays between 1 and size - 1, so neither half is ever empty. Sorted weights 10,
        // 1, 1 stop at once with one member below; 1, 1, 10 run to the end and leave two below and
        // one above.
        size_t cut = 1;
        for (; cut < box.members.size() - 1; ++cut) {
            run += bins[box.members[cut - 1]].weight;
            if (run >= total * 0.5)
                break;
        }
        Box upper;
        // The upper members must be copied before resize drops them from the box.
        upper.members.assign(box.members.begin() + long(cut), box.members.end());
        box.members.resize(cut);
        measure(box);
        measure(upper);
        boxes.push_back(std::move(upper));
    }
    std::vector<Vec3> colours;
    for (const Box& b : boxes)
        colours.push_back(b.mean);
    return colours;
}

void refineColours(std::vector<Vec3>& colours, const std::vector<ColourBin>& bins, int rounds)
{
    // A few rounds of k-means pull the median-cut guesses onto the real
    // colour clusters, which visibly smooths the sky gradients.
    for (int round = 0; round < rounds && !colours.empty(); ++round) {
        std::vector<double> w(colours.size()), r(w.size()), g(w.size()), b(w.size());
        for (const ColourBin& bin : bins) {
            size_t best = 0;
            float bestD = colourDistance(bin.c, colours[0]);
            for (size_t i = 1; i < colours.size(); ++i) {
                const float d = colourDistance(bin.c, colours[i]);
                if (d < bestD) {
                    bestD = d;
                    best = i;
                }
            }
            w[best] += bin.weight;
            r[best] += bin.c[0] * bin.weight;
            g[best] += bin.c[1] * bin.weight;
            b[best] += bin.c[2] * bin.weight;
        }
        // A colour that no bin chose keeps its place, which also avoids dividing by a zero weight.
        for (size_t i = 0; i < colours.size(); ++i) {
            if (w[i] > 0.0)
                colours[i] = {float(r[i] / w[i]), float(g[i] / w[i]), float(b[i] / w[i])};
        }
    }
}

Palette buildPalette(const std::vector<QImage>& frames, bool withTransparency)
{
    const std::vector<ColourBin> bins = collectColours(frames);
    Palette pal;
    // One of the 256 indices is held back when a transparent entry is needed.
    pal.colours = medianCut(bins, withTransparency ? 255 : 256);
    refineColours(pal.colours, bins, 2);
    if (withTransparency) {
        // Inserted only after refining, so k-means neither moves this entry nor assigns bins to
        // it. All other colours shift up by one index.
        pal.colours.insert(pal.colours.begin(), Vec3{0.f, 0.f, 0.f});
        pal.transparent = 0;
    }
    // Frames without any pixel dense enough still get one valid entry.
    if (pal.colours.empty())
        pal.colours.push_back({0.f, 0.f, 0.f});
    return pal;
}

// Returns one index per pixel of the area, row by row; the area must lie inside the image.
std::vector<uint8_t> indexPixels(const QImage& img, const QRect& area, const Palette& pal, ColourMatcher& matcher,
                                 bool dither)
{
    const int w = area.width(), h = area.height();
    std::vector<uint8_t> out(size_t(w) * size_t(h));
    // One spare slot at each end lets the error spread past the first and last pixel without edge
    // tests.
    std::vector<float> errNow(size_t(w + 2) * 3), errNext(size_t(w + 2) * 3);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(area.top() + y)) + area.left();
        // After the swap this buffer still holds the errors of the row just finished.
        std::fill(errNext.begin(), errNext.end(), 0.f);
        // Every second row runs backwards, so the error does not drift to one side and draw
        // diagonal streaks.
        const bool leftToRight = (y % 2) == 0;
        for (int i = 0; i < w; ++i) {
            const int x = leftToRight ? i : w - 1 - i;
            const QRgb c = line[x];
            uint8_t& target = out[size_t(y) * size_t(w) + size_t(x)];
            // A hole neither uses the error it received nor passes any on.
            if (qAlpha(c) < kGifAlphaCut && pal.transparent >= 0) {
                target = uint8_t(pal.transparent);
                continue;
            }
            float* e = &errNow[size_t(x + 1) * 3];
            const float want[3] = {qRed(c) + (dither ? e[0] : 0.f), qGreen(c) + (dither ? e[1] : 0.f),
                                   qBlue(c) + (dither ? e[2] : 0.f)};
            const int idx = matcher.nearest(int(want[0] + 0.5f), int(want[1] + 0.5f), int(want[2] + 0.5f));
            target = uint8_t(idx);
            if (!dither)
                continue;
            const Vec3 got = matcher.colour(idx);
            const float diff[3] = {want[0] - got.x, want[1] - got.y, want[2] - got.z};
            const int ahead = leftToRight ? 1 : -1;
            for (int k = 0; k < 3; ++k) {
                // Dithering only has to hide banding in soft gradients; a
                // capped, slightly damped error keeps a bright star or lamp
                // from scattering off-colour dots over its neighbours.
                const float d = 0.85f * std::clamp(diff[k], -20.f, 20.f);
                // The shares 7, 3, 5 and 1 sixteenths add up to the whole damped error. A
                // difference of 10 becomes 8.5, of which about 3.7 go to the next pixel; a
                // difference of 60 is capped at 20 and becomes 17.
                errNow[size_t(x + 1 + ahead) * 3 + size_t(k)] += d * (7.f / 16.f);
                errNext[size_t(x + 1 - ahead) * 3 + size_t(k)] += d * (3.f / 16.f);
                errNext[size_t(x + 1) * 3 + size_t(k)] += d * (5.f / 16.f);
                errNext[size_t(x + 1 + ahead) * 3 + size_t(k)] += d * (1.f / 16.f);
            }
        }
        std::swap(errNow, errNext);
    }
    return out;
}

}  // namespace picturegen

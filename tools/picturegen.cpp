// Paints every built-in picture of Kraterfahrt from code.
//
// The artwork lives here instead of in binary files so that every build
// paints it afresh and identically: all randomness comes from fixed seeds,
// and the only outside ingredient is the DejaVu font family used for
// lettering.  Qt cannot write GIF, so animations go through giflib with a
// small median-cut quantiser of our own.
//
// Usage: picturegen OUTPUT_DIR

#include <QColor>
#include <QConicalGradient>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QSaveFile>

#include "vcl/Pixels.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Paints a fixed set of pictures into one directory. main checks the arguments, generateAll ties a
// paint function to a file name for each picture, and runInParallel works through these jobs on
// several threads. Globes, sky and fire are computed pixel by pixel from noise and stored through
// packPremultiplied, while lettering, lander and cockpit fittings are drawn with QPainter. Stills
// are saved as they are; lists of frames go through writeGif, which needs all frames at once to
// build their common palette. Painters share no changing state and seed their own generators, so
// the order of the threads cannot alter a picture.
constexpr float kPi = 3.14159265f;

// ===================================================================== maths

struct Vec3 {
    // One type serves for points, directions and colours. Colour channels run from 0 to 1 and may
    // exceed 1 until they are packed; the entries of a Palette are the exception and run from 0 to
    // 255.
    float x = 0.f, y = 0.f, z = 0.f;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
// Multiplies channel by channel, which is how a surface colour is tinted by the colour of the
// light. It is neither of the two vector products below.
inline Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec3 normalize(Vec3 a)
{
    // A zero vector comes back unchanged instead of being divided by its length of zero.
    const float len = std::sqrt(dot(a, a));
    return len > 0.f ? a * (1.f / len) : a;
}
inline Vec3 mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float mixf(float a, float b, float t) { return a + (b - a) * t; }
inline float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float sq(float v) { return v * v; }
inline float smoothstep(float e0, float e1, float v)
{
    // The edges may be given in falling order to get a falling ramp: smoothstep(1.95, 1.91, 1.93)
    // has t = -0.02 / -0.04 = 0.5 and returns 0.5, while 1.90 returns 1. Equal edges would divide
    // by zero.
    const float t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3.f - 2.f * t);
}

Vec3 rgb(unsigned hex)
{
    // Takes the usual RRGGBB order: 0xc26a3a splits into 194, 106 and 58 and becomes about 0.76,
    // 0.42, 0.23.
    return {float((hex >> 16) & 255u) / 255.f, float((hex >> 8) & 255u) / 255.f,
            float(hex & 255u) / 255.f};
}

struct Mat3 {
    // The three vectors are the rows, and apply() takes the dot product of each with v. The
    // default is the identity, so a look that sets no orientation is seen unturned.
    Vec3 r0{1.f, 0.f, 0.f}, r1{0.f, 1.f, 0.f}, r2{0.f, 0.f, 1.f};

    Vec3 apply(Vec3 v) const { return {dot(r0, v), dot(r1, v), dot(r2, v)}; }
    Mat3 transposed() const
    {
        // For a rotation the transpose is also the inverse. renderBody relies on that to carry
        // normals from body space back to view space, so an orientation must not contain a scale.
        return {{r0.x, r1.x, r2.x}, {r0.y, r1.y, r2.y}, {r0.z, r1.z, r2.z}};
    }
    Mat3 operator*(const Mat3& o) const
    {
        // The rows of the transpose are the columns of o, so each entry is a row of this matrix
        // times a column of the other. In a product the right-hand matrix acts on the vector
        // first: rotY(a) * rotX(b) turns about x, then about y.
        const Mat3 t = o.transposed();
        return {{dot(r0, t.r0), dot(r0, t.r1), dot(r0, t.r2)},
                {dot(r1, t.r0), dot(r1, t.r1), dot(r1, t.r2)},
                {dot(r2, t.r0), dot(r2, t.r1), dot(r2, t.r2)}};
    }
    static Mat3 rotX(float a)
    {
        const float c = std::cos(a), s = std::sin(a);
        return {{1.f, 0.f, 0.f}, {0.f, c, -s}, {0.f, s, c}};
    }
    static Mat3 rotY(float a)
    {
        const float c = std::cos(a), s = std::sin(a);
        return {{c, 0.f, s}, {0.f, 1.f, 0.f}, {-s, 0.f, c}};
    }
    static Mat3 rotZ(float a)
    {
        const float c = std::cos(a), s = std::sin(a);
        return {{c, -s, 0.f}, {s, c, 0.f}, {0.f, 0.f, 1.f}};
    }
};

// ============================================================ randomness

// splitmix64: tiny, fast and identical on every platform, unlike the
// distributions of <random>.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    uint64_t next()
    {
        // The state moves on by an odd constant and the shifts and multiplications only scramble
        // the copy that is returned. Unsigned arithmetic wraps by definition, so the sequence is
        // the same with any compiler.
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 24 bits, as many as a float holds exactly. The largest result is 16777215 /
    // 16777216, so 1 is not reached.
    float uniform() { return float(next() >> 40) * (1.f / 16777216.f); }
    float uniform(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    // n must be positive, as zero would divide by zero. The remainder favours small values very
    // slightly, which does not matter for the small ranges asked for here.
    int below(int n) { return int(next() % uint64_t(n)); }
    Vec3 onSphere()
    {
        // An even height z together with an even angle spreads points evenly over the sphere. An
        // even latitude instead would crowd them at the poles.
        const float z = uniform(-1.f, 1.f), phi = uniform(0.f, 2.f * kPi);
        const float r = std::sqrt(1.f - z * z);
        return {r * std::cos(phi), r * std::sin(phi), z};
    }

private:
    // Each draw moves this on, so one more or one less draw in a painter changes everything that
    // painter draws afterwards.
    uint64_t state_;
};

// Lattice coordinates are mixed linearly and then avalanched once; that
// is plenty for noise and lets the eight corners of a cell share the
// linear part.
constexpr uint32_t kHashX = 0x8DA6B343u, kHashY = 0xD8163841u, kHashZ = 0xCB1AB31Fu;

inline uint32_t avalanche(uint32_t h)
{
    // Every step can be undone, since a shifted xor and a product with an odd constant both map
    // 32-bit values one to one. Different inputs therefore keep different results.
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

inline uint32_t hashCell(int x, int y, int z, uint32_t seed)
{
    // Must use the same linear mix as valueNoise. Negative coordinates wrap when cast to unsigned,
    // which is well defined.
    return avalanche(uint32_t(x) * kHashX + uint32_t(y) * kHashY + uint32_t(z) * kHashZ + seed * 0x9E3779B9u);
}

// Divides by 2^24 - 1, not 2^24, so both 0 and 1 can come out, unlike in Rng::uniform.
inline float unitFromHash(uint32_t h) { return float(h >> 8) * (1.f / 16777215.f); }

// Value noise in [0,1]; quintic fading hides the lattice well enough once
// a few octaves are stacked.
float valueNoise(Vec3 p, uint32_t seed)
{
    // floor and not a plain cast, which rounds towards zero: -0.3 belongs to cell -1 with a
    // fraction of 0.7. With a cast the cells on either side of zero would share a corner index and
    // the noise would show a mirror line there.
    const float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const uint32_t base = uint32_t(int(fx)) * kHashX + uint32_t(int(fy)) * kHashY + uint32_t(int(fz)) * kHashZ +
                          seed * 0x9E3779B9u;
    // Adding kHashX to the base gives the same value as hashing x + 1, because the unsigned sums
    // wrap alike. Neighbouring cells therefore agree on the corners they share, which keeps the
    // noise continuous.
    auto corner = [base](uint32_t dx, uint32_t dy, uint32_t dz) {
        return unitFromHash(avalanche(base + dx * kHashX + dy * kHashY + dz * kHashZ));
    };
    // The curve runs from 0 to 1 with its first and second derivatives zero at both ends. Cells
    // then join without a crease, which matters because reliefSlope takes differences of this
    // noise.
    auto fade = [](float t) { return t * t * t * (t * (t * 6.f - 15.f) + 10.f); };
    const float u = fade(p.x - fx), v = fade(p.y - fy), w = fade(p.z - fz);
    const float a = mixf(corner(0, 0, 0), corner(1, 0, 0), u);
    const float b = mixf(corner(0, 1, 0), corner(1, 1, 0), u);
    const float c = mixf(corner(0, 0, 1), corner(1, 0, 1), u);
    const float d = mixf(corner(0, 1, 1), corner(1, 1, 1), u);
    return mixf(mixf(a, b, v), mixf(c, d, v), w);
}

// Each octave is turned by an odd rotation so that the lattice axes of
// the layers never line up into visible grid streaks.
float fbm(Vec3 p, uint32_t seed, int octaves, float gain = 0.5f)
{
    static const Mat3 twist{{0.00f, 0.80f, 0.60f}, {-0.80f, 0.36f, -0.48f}, {-0.60f, -0.48f, 0.64f}};
    // norm collects the weights that were used, so the sum stays in 0 to 1 for any gain: three
    // octaves at 0.5 are divided by 1.75. At least one octave is needed, or the result would be 0
    // / 0.
    float sum = 0.f, amp = 1.f, norm = 0.f;
    for (int i = 0; i < octaves; ++i) {
        // Another seed per octave gives each layer its own lattice values; with a common seed the
        // layers would repeat each other's pattern at the origin.
        sum += amp * valueNoise(p, seed + 7919u * uint32_t(i));
        norm += amp;
        amp *= gain;
        p = twist.apply(p) * 2.03f;
    }
    return sum / norm;
}

// ======================================================== image helpers

QImage blankImage(int w, int h)
{
    // The memory of a new QImage is not initialised, so the fill is needed: the painters skip
    // pixels that nothing covers and count on those being clear.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

inline QRgb packPremultiplied(Vec3 premul, float alpha)
{
    const float a = clamp01(alpha);
    // A premultiplied channel may not exceed its alpha. With a value of 0.9 and an alpha of 0.5
    // both are stored as 128. Light brighter than 1 is cut off here as well.
    auto channel = [a](float v) { return int(std::min(clamp01(v), a) * 255.f + 0.5f); };
    return qRgba(channel(premul.x), channel(premul.y), channel(premul.z), int(a * 255.f + 0.5f));
}

inline QColor toColor(Vec3 c, float alpha = 1.f)
{
    return QColor::fromRgbF(clamp01(c.x), clamp01(c.y), clamp01(c.z), clamp01(alpha));
}

void savePng(const QImage& img, const QString& dir, const char* name)
{
    const QString path = dir + QLatin1Char('/') + QLatin1String(name);
    if (!img.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// A built-in still that shows before the first frame, as the very pixels
// it is drawn from.
void savePixels(const QImage& img, const QString& dir, const char* name)
{
    const QString path = dir + QLatin1Char('/') + QLatin1String(name);
    const QByteArray bytes = vcl::encodePixels(img);
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed run
    // leaves no half-written picture under the real name. An empty encoding counts as a failure
    // before the file is opened.
    QSaveFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

struct Fonts {
    QString sans;  // bold proportional, for lettering
    QString mono;  // bold monospace, for the digit rain
};

QString loadFont(const char* file)
{
    // addApplicationFont returns -1 for a file it cannot use. The family name comes from the font
    // itself, since that is what a QFont is looked up by. A font that is missing stops the run
    // instead of being replaced by another.
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList{};
    if (families.isEmpty())
        throw std::runtime_error(std::string("cannot load font ") + file);
    return families.first();
}

QFont boldFont(const QString& family, qreal pixelSize)
{
    QFont f(family);
    // QFont takes whole pixel sizes, so the request is rounded. With hinting off, glyph widths are
    // not fitted to the pixel grid, which suits text that is rotated or turned into a path.
    f.setPixelSize(int(std::lround(pixelSize)));
    f.setBold(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// ========================================================== GIF output

// Everything below this alpha becomes a hole in a GIF.  Denser pixels keep
// their premultiplied colour, i.e. they are laid over black, which is what
// the game shows behind its transparent animations anyway.
constexpr int kGifAlphaCut = 36;

struct Palette {
    std::vector<Vec3> colours;  // 0..255 per channel
    // Index of the entry that stands for a hole, or -1 for a palette without one. Opaque pixels
    // must not be given this index, whatever their colour.
    int transparent = -1;
};

inline float colourDistance(const float* a, Vec3 b)
{
    // Green differences are the most visible; blue weighs as much as red
    // because the pictures are full of deep space blues and violets.
    return 3.f * sq(a[0] - b.x) + 4.f * sq(a[1] - b.y) + 3.f * sq(a[2] - b.z);
}

// Picks up to 256 colours for all frames together, in four steps: count the pixels per coarse
// colour cell, split the used cells into boxes, take each box's mean, then refine the means. The
// scan lines are read as QRgb, so the frames must be in a 32-bit format.
Palette buildPalette(const std::vector<QImage>& frames, bool withTransparency)
{
    constexpr int kBins = 1 << 18;  // 6 bits per channel
    struct Cell {
        uint32_t n = 0, r = 0, g = 0, b = 0;
    };
    std::vector<Cell> hist(kBins);
    for (const QImage& frame : frames) {
        const int w = frame.width(), h = frame.height();
        for (int y = 0; y < h; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                const QRgb c = line[x];
                if (qAlpha(c) < kGifAlphaCut)
                    continue;
                // Six bits per channel form the index: 255, 128, 0 gives 63, 32, 0 and so 63 *
                // 4096 + 32 * 64 = 260096. ColourMatcher cuts its cells the same way.
                Cell& cell = hist[size_t((qRed(c) >> 2) << 12 | (qGreen(c) >> 2) << 6 | (qBlue(c) >> 2))];
                ++cell.n;
                // The full eight bits are summed, so a cell is later represented by the true mean
                // of its pixels and not by its middle. 32 bits suffice: four cockpit frames have
                // about 2.9 million pixels, at most 745 million per sum.
                cell.r += uint32_t(qRed(c));
                cell.g += uint32_t(qGreen(c));
                cell.b += uint32_t(qBlue(c));
            }
        }
    }

    struct Bin {
        float c[3];
        float weight;
    };
    std::vector<Bin> bins;
    // Only cells that occur become bins, weighted by their pixel count. From here on the work
    // depends on the number of distinct colours and no longer on the size of the pictures.
    for (const Cell& cell : hist) {
        if (cell.n > 0) {
            const float n = float(cell.n);
            bins.push_back({{float(cell.r) / n, float(cell.g) / n, float(cell.b) / n}, n});
        }
    }

    struct Box {
        std::vector<int> members;
        Vec3 mean;
        double error = 0.0;
    };
    // Sets the weighted mean of a box and the total squared error its pixels would have if all
    // were shown in that mean. The box must have a member, or the mean would be 0 / 0; the
    // splitting below keeps both halves filled.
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

    // A transparent palette gives one of the 256 places to the hole, which is added at the end.
    const size_t target = withTransparency ? 255 : 256;
    std::vector<Box> boxes;
    if (!bins.empty()) {
        Box all;
        for (int i = 0; i < int(bins.size()); ++i)
            all.members.push_back(i);
        measure(all);
        boxes.push_back(std::move(all));
    }
    // Median cut, always splitting the box that hides the most error.
    while (boxes.size() < target) {
        // A box with a single bin cannot be split, so it counts as -1 and loses to any box that
        // can.
        auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return (a.members.size() > 1 ? a.error : -1.0) < (b.members.size() > 1 ? b.error : -1.0);
        });
        // Ends early when the pictures have fewer distinct cells than there are places. The
        // palette is then simply shorter.
        if (worst->members.size() < 2 || worst->error <= 0.0)
            break;
        // This reference points into the vector, so it must not be used after the push_back at the
        // end of the loop, which may move all boxes.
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
            // The factors 4 for green and 3 for the others are those of colourDistance, so the box
            // is cut along the axis that looks longest to that measure.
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
        // Looks for the place where half of the pixels lie on either side, counting pixels and not
        // bins. Starting at 1 and stopping at the last but one leaves a bin in both parts: weights
        // 1, 1, 6 are cut before the 6, and weights 6, 1, 1 right after it.
        size_t cut = 1;
        for (; cut < box.members.size() - 1; ++cut) {
            run += bins[box.members[cut - 1]].weight;
            if (run >= total * 0.5)
                break;
        }
        Box upper;
        upper.members.assign(box.members.begin() + long(cut), box.members.end());
        box.members.resize(cut);
        measure(box);
        measure(upper);
        boxes.push_back(std::move(upper));
    }

    Palette pal;
    for (const Box& b : boxes)
        pal.colours.push_back(b.mean);

    // Two rounds of k-means pull the median-cut guesses onto the real
    // colour clusters, which visibly smooths the sky gradients.
    for (int round = 0; round < 2 && !pal.colours.empty(); ++round) {
        std::vector<double> w(pal.colours.size()), r(w.size()), g(w.size()), b(w.size());
        for (const Bin& bin : bins) {
            size_t best = 0;
            float bestD = colourDistance(bin.c, pal.colours[0]);
            for (size_t i = 1; i < pal.colours.size(); ++i) {
                const float d = colourDistance(bin.c, pal.colours[i]);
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
        for (size_t i = 0; i < pal.colours.size(); ++i) {
            // A colour that no bin chose keeps its old value; dividing by its zero weight would
            // make it invalid.
            if (w[i] > 0.0)
                pal.colours[i] = {float(r[i] / w[i]), float(g[i] / w[i]), float(b[i] / w[i])};
        }
    }

    if (withTransparency) {
        // Added only after the refinement, which would otherwise treat the hole as a colour and
        // let pixels pull it about. Putting it in front moves the other entries up by one, so this
        // must happen before anything is indexed.
        pal.colours.insert(pal.colours.begin(), Vec3{0.f, 0.f, 0.f});
        pal.transparent = 0;
    }
    // Pictures without a single dense pixel give no boxes. One black entry keeps later look-ups
    // inside the vector.
    if (pal.colours.empty())
        pal.colours.push_back({0.f, 0.f, 0.f});
    return pal;
}

// Nearest palette entry, cached per 6-bit colour cell: dithering produces
// few distinct cells, so most look-ups are a single array read.
class ColourMatcher {
public:
    // Keeps a reference, so the palette has to outlive the matcher and stay unchanged while the
    // cache is in use. A slot of -1 has not been looked up yet. The cache is written during
    // look-ups, so a matcher belongs to one thread.
    explicit ColourMatcher(const Palette& pal) : pal_(pal), cache_(1 << 18, -1) {}

    int nearest(int r, int g, int b)
    {
        // Dithering adds errors that push values below 0 or above 255. Without the clamp they
        // would index outside the cache.
        r = std::clamp(r, 0, 255);
        g = std::clamp(g, 0, 255);
        b = std::clamp(b, 0, 255);
        int& slot = cache_[(r >> 2) << 12 | (g >> 2) << 6 | (b >> 2)];
        if (slot < 0) {
            // Searches from the middle of the cell and not from the pixel that asked: 128 to 131
            // all count as 130. The answer thus does not depend on which pixel came first.
            const float c[3] = {float((r & ~3) + 2), float((g & ~3) + 2), float((b & ~3) + 2)};
            float bestD = 1e30f;
            for (int i = 0; i < int(pal_.colours.size()); ++i) {
                // Skipping the hole keeps opaque black from being matched to it, which would punch
                // gaps into dark parts of the picture.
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
std::vector<uint8_t> indexPixels(const QImage& img, const QRect& area, const Palette& pal,
                                 ColourMatcher& matcher, bool dither)
{
    const int w = area.width(), h = area.height();
    std::vector<uint8_t> out(size_t(w) * size_t(h));
    // The rows have one spare pixel at each end, and pixel x uses slot x + 1. Errors passed beyond
    // the left or right edge land there and are dropped without a bounds check.
    std::vector<float> errNow(size_t(w + 2) * 3), errNext(size_t(w + 2) * 3);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(area.top() + y)) + area.left();
        // After the swap this holds the row before last, whose errors have been used and must not
        // be counted again.
        std::fill(errNext.begin(), errNext.end(), 0.f);
        // Rows run alternately right and left, so the errors do not all drift the same way and
        // draw slanted patterns.
        const bool leftToRight = (y % 2) == 0;
        for (int i = 0; i < w; ++i) {
            const int x = leftToRight ? i : w - 1 - i;
            const QRgb c = line[x];
            uint8_t& target = out[size_t(y) * size_t(w) + size_t(x)];
            // A hole takes no colour, so the error that reached it is dropped and nothing is
            // passed on. In a palette without a hole even a thin pixel is matched like any other.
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
                // The four shares add up to 16/16, and ahead flips them on rows that run
                // leftwards. A difference of 30 is capped to 20 and damped to 17, of which 7.4 go
                // to the next pixel in the row.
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

// Writes one GIF from start to end: the constructor opens the file and writes the header, the
// palette and the repeat count, addFrame appends pictures in the order they are shown, and
// finish() closes it. After finish() the handle is gone and no further frame may be added.
class GifWriter {
public:
    GifWriter(const QString& path, int width, int height, const Palette& pal, int loops)
        : path_(path.toStdString()), transparent_(pal.transparent)
    {
        // giflib creates files readable by the owner only; a file that
        // already exists keeps its mode, so let Qt create it first.
        QFile touch(path);
        if (!touch.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("cannot create " + path_ + ": " + touch.errorString().toStdString());
        touch.close();
        int err = 0;
        // The false tells giflib not to refuse a file that exists; the one just created above is
        // meant to be overwritten.
        gif_.reset(EGifOpenFileName(path_.c_str(), false, &err));
        if (!gif_)
            throw std::runtime_error("cannot create " + path_ + ": " + GifErrorString(err));
        // The repeat count, frame timing and transparency are extensions of the 89a format, so
        // that version has to be chosen before the header is written.
        EGifSetGifVersion(gif_.get(), true);

        // giflib accepts colour maps only in sizes that are powers of two, so 256 entries are
        // passed whatever the palette holds. The unused ones stay black and no pixel refers to
        // them.
        std::array<GifColorType, 256> colours{};
        for (size_t i = 0; i < pal.colours.size() && i < colours.size(); ++i) {
            const Vec3 c = pal.colours[i];
            colours[i] = {GifByteType(std::lround(std::clamp(c.x, 0.f, 255.f))),
                          GifByteType(std::lround(std::clamp(c.y, 0.f, 255.f))),
                          GifByteType(std::lround(std::clamp(c.z, 0.f, 255.f)))};
        }
        ColorMapObject* map = GifMakeMapObject(256, colours.data());
        if (!map)
            throw std::runtime_error("out of memory for the colour map of " + path_);
        const int rc = EGifPutScreenDesc(gif_.get(), width, height, 8, std::max(transparent_, 0), map);
        // Freed before the result is looked at, because check() may throw and the map would then
        // be lost.
        GifFreeMapObject(map);
        check(rc, "screen descriptor");

        static const char netscape[] = "NETSCAPE2.0";
        // The count is stored low byte first: 1000 becomes 232 and 3, as 3 * 256 + 232 = 1000.
        // Only 16 bits are kept.
        const GifByteType loopBlock[3] = {1, GifByteType(loops & 0xFF), GifByteType((loops >> 8) & 0xFF)};
        check(EGifPutExtensionLeader(gif_.get(), APPLICATION_EXT_FUNC_CODE), "loop extension");
        check(EGifPutExtensionBlock(gif_.get(), 11, netscape), "loop extension");
        check(EGifPutExtensionBlock(gif_.get(), 3, loopBlock), "loop extension");
        check(EGifPutExtensionTrailer(gif_.get()), "loop extension");
    }

    void addFrame(const std::vector<uint8_t>& pixels, const QRect& area, int delayCs, int disposal)
    {
        // The block applies to the image written right after it, so it has to come before the
        // image descriptor. DelayTime is in hundredths of a second.
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = disposal;
        gcb.UserInputFlag = false;
        gcb.DelayTime = delayCs;
        gcb.TransparentColor = transparent_ >= 0 ? transparent_ : NO_TRANSPARENT_COLOR;
        GifByteType ext[4];
        const size_t len = EGifGCBToExtension(&gcb, ext);
        check(EGifPutExtension(gif_.get(), GRAPHICS_EXT_FUNC_CODE, int(len), ext), "frame timing");
        check(EGifPutImageDesc(gif_.get(), area.left(), area.top(), area.width(), area.height(), false,
                               nullptr),
              "image descriptor");
        // EGifPutLine wants a pointer it may write through, so each row is copied out of the
        // constant pixels first. They must hold area.width() * area.height() indices, row after
        // row.
        std::vector<GifPixelType> row(size_t(area.width()));
        for (int y = 0; y < area.height(); ++y) {
            std::copy_n(pixels.begin() + long(y) * area.width(), area.width(), row.begin());
            check(EGifPutLine(gif_.get(), row.data(), area.width()), "pixel data");
        }
    }

    // Closing flushes the last LZW block, so its result matters; the
    // destructor only cleans up after an earlier failure.
    void finish()
    {
        int err = 0;
        // release() gives up ownership before the close, so the destructor cannot close the same
        // handle again, even when this call fails and throws.
        if (EGifCloseFile(gif_.release(), &err) != GIF_OK)
            throw std::runtime_error("cannot finish " + path_ + ": " + GifErrorString(err));
    }

private:
    struct Closer {
        void operator()(GifFileType* gif) const
        {
            int err = 0;
            EGifCloseFile(gif, &err);
        }
    };

    void check(int rc, const char* what)
    {
        // Reads the error from the open handle, so it can serve only between opening and finish().
        if (rc != GIF_OK)
            throw std::runtime_error("cannot write " + std::string(what) + " of " + path_ + ": " +
                                     GifErrorString(gif_->Error));
    }

    // Owning the handle here closes the file even when the constructor throws halfway: its body
    // has failed, but finished members are still destroyed.
    std::unique_ptr<GifFileType, Closer> gif_;
    std::string path_;
    int transparent_;
};

struct GifOptions {
    // In hundredths of a second, the unit of the format; 10 shows ten frames a second.
    int delayCs = 10;
    int loops = 0;              // 0 repeats forever
    bool transparent = false;   // frames are cleared to background after showing
    bool dither = false;
};

// Writes the frames as one endless or counted loop. The list must not be empty, and the frames
// must all have the size of the first, since its width and height are used to read the others.
void writeGif(const QString& path, const std::vector<QImage>& frames, const GifOptions& opt)
{
    const Palette pal = buildPalette(frames, opt.transparent);
    ColourMatcher matcher(pal);
    const QImage& first = frames.front();
    GifWriter gif(path, first.width(), first.height(), pal, opt.loops);

    // Holes in a new frame do not erase what is below them. Each transparent frame is therefore
    // written whole and cleared away again before the next one is drawn.
    if (opt.transparent) {
        for (const QImage& f : frames)
            gif.addFrame(indexPixels(f, f.rect(), pal, matcher, opt.dither), f.rect(), opt.delayCs,
                         DISPOSE_BACKGROUND);
    } else {
        // Opaque animations keep the previous frame and only patch the
        // part that ever changes, which keeps big pictures small.
        const int w = first.width(), h = first.height();
        // The limits start inside out, so the first differing pixel sets all four. If no pixel
        // differs, right stays at -1, which is the sign for that below.
        int left = w, right = -1, top = h, bottom = -1;
        for (size_t i = 1; i < frames.size(); ++i) {
            for (int y = 0; y < h; ++y) {
                const QRgb* a = reinterpret_cast<const QRgb*>(first.constScanLine(y));
                const QRgb* b = reinterpret_cast<const QRgb*>(frames[i].constScanLine(y));
                for (int x = 0; x < w; ++x) {
                    // Comparing with the first frame is enough. A pixel that changes between two
                    // later frames differs from the first in at least one of them, so it falls
                    // into the rectangle too.
                    if (a[x] != b[x]) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
                }
            }
        }
        // The two corner points are both part of the rectangle. Still frames get a single pixel,
        // because a frame needs some area to carry its delay.
        const QRect changed = right < 0 ? QRect(0, 0, 1, 1) : QRect(QPoint(left, top), QPoint(right, bottom));
        // The first frame is written whole and left standing. The later ones each cover the same
        // rectangle completely, so none has to know what its predecessor drew there.
        gif.addFrame(indexPixels(first, first.rect(), pal, matcher, opt.dither), first.rect(),
                     opt.delayCs, DISPOSE_DO_NOT);
        for (size_t i = 1; i < frames.size(); ++i)
            gif.addFrame(indexPixels(frames[i], changed, pal, matcher, opt.dither), changed, opt.delayCs,
                         DISPOSE_DO_NOT);
    }
    gif.finish();
}

// ============================================================ celestial bodies

// The sun sits to the upper left and slightly in front of the viewer.
const Vec3 kSun = normalize(Vec3{-0.62f, 0.52f, 0.59f});

struct Ground {
    Vec3 albedo;
    // Zero gives a dull surface; shadeSurface then leaves out the reflection altogether.
    float gloss = 0.f;  // mirror-like share, for oceans
};

// Radius plus halo has to stay within half the picture, or the glow is cut off at the border: the
// 44 + 4 used for the cloudy planets fits into the 50 pixels of a 100 pixel image.
struct BodyLook {
    float radius = 46.f;
    Mat3 orient;                  // view space to body space
    float bump = 0.f;             // how much relief tilts the shading normal
    Vec3 sun{1.f, 1.f, 1.f};      // colour of the sunlight
    Vec3 air{0.f, 0.f, 0.f};      // atmosphere tint
    float airStrength = 0.f;      // 0 for airless bodies
    float glowWidth = 0.f;        // halo beyond the limb, pixels
    float terminator = 0.12f;     // softness of the day/night edge
};

// Slope of the relief at body-space point p, by finite differences.
template <class HeightFn>
Vec3 reliefSlope(Vec3 p, HeightFn& heightAt)
{
    // The helper axis must not run parallel to p, or the cross product shrinks to nothing and its
    // direction becomes noise. Near the poles of y the x axis is used instead.
    const Vec3 up = std::fabs(p.y) < 0.9f ? Vec3{0.f, 1.f, 0.f} : Vec3{1.f, 0.f, 0.f};
    const Vec3 t1 = normalize(cross(up, p)), t2 = cross(p, t1);
    // The step is a length on the unit sphere, about a quarter of a pixel at a radius of 46.
    // Height is sampled three times per call, which makes this the costly part of a body with
    // relief.
    constexpr float e = 0.006f;
    const float h0 = heightAt(p);
    const float h1 = heightAt(normalize(p + t1 * e));
    const float h2 = heightAt(normalize(p + t2 * e));
    return t1 * ((h1 - h0) / e) + t2 * ((h2 - h0) / e);
}

template <class AlbedoFn>
Vec3 shadeSurface(const BodyLook& look, Vec3 n, const Mat3& back, Vec3 slope, AlbedoFn& albedoAt)
{
    // Normals and the sun are in view space, while colours and heights belong to the body. The
    // orientation turns the point into body space for the look-up only.
    const Vec3 p = look.orient.apply(n);
    const Ground g = albedoAt(p);
    // The normal leans away from rising ground. Slope and p are both in body space, so the result
    // is turned back before it meets the sun. Without relief the plain normal is used and no slope
    // is needed.
    const Vec3 normal = look.bump > 0.f ? back.apply(normalize(p - slope * look.bump)) : n;
    const float geo = dot(n, kSun);
    // Day and night follow the smooth sphere and not the tilted normal; otherwise slopes far on
    // the night side could catch the sun.
    const float day = smoothstep(-look.terminator, look.terminator, geo);
    const float lambert = std::max(dot(normal, kSun), 0.f);
    // Full sun gives 0.22 + 0.9 = 1.12 times the surface colour, and the last term leaves a trace
    // of 0.025 on the night side so that the disc does not vanish.
    Vec3 c = g.albedo * look.sun * (day * (0.22f + 0.9f * lambert)) + g.albedo * 0.025f;
    if (g.gloss > 0.f) {
        // The viewer looks along z, so the mirror image of the sun appears where the normal points
        // halfway between the sun and z. The high power keeps the spot small.
        const Vec3 halfway = normalize(kSun + Vec3{0.f, 0.f, 1.f});
        const float glint = std::pow(std::max(dot(normal, halfway), 0.f), 110.f);
        c = c + look.sun * (g.gloss * glint * 0.4f * day);
    }
    if (look.airStrength > 0.f) {
        // Looking through more air near the limb: the disc edge takes on
        // the colour of the atmosphere, but only where the sun reaches it.
        const float rim = std::pow(1.f - n.z, 2.5f) * look.airStrength * smoothstep(-0.25f, 0.45f, geo);
        // rim is 0 in the middle of the disc, where n.z is 1, and rises steeply at the edge: at
        // n.z = 0.1 the power gives 0.9^2.5, about 0.77. The surface loses up to 55 percent of its
        // light where the air's colour is added.
        c = c * (1.f - 0.55f * clamp01(rim)) + look.air * rim;
    }
    return c;
}

template <class AlbedoFn, class HeightFn>
QImage renderBody(const BodyLook& look, AlbedoFn albedoAt, HeightFn heightAt, int size = 100)
{
    constexpr int kSub = 2;  // 2x2 samples per pixel keep thin features clean
    QImage img = blankImage(size, size);
    const float centre = size * 0.5f, radius = look.radius;
    // Made once per picture; it undoes look.orient for the tilted normals.
    const Mat3 back = look.orient.transposed();
    const float sunLen2d = std::hypot(kSun.x, kSun.y);
    for (int y = 0; y < size; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size; ++x) {
            // Coordinates are taken at the pixel's centre, with y turned to point upwards like the
            // sun's direction.
            const float px = x + 0.5f - centre, py = centre - (y + 0.5f);
            const float d = std::hypot(px, py);
            // The edge is one pixel wide: with a radius of 46 the cover is 1 up to 45.5, a half at
            // 46 and 0 from 46.5 on.
            const float cover = clamp01(radius - d + 0.5f);

            float glowA = 0.f;
            // The glow begins one pixel inside the edge, so that it also fills the partly covered
            // edge pixels and leaves no dark line between globe and halo.
            if (look.glowWidth > 0.f && d > radius - 1.f) {
                const float t = clamp01((d - radius) / look.glowWidth);
                // The cosine between the pixel's direction from the centre and the sun's direction
                // in the picture plane, so the halo is strong on the lit side and keeps 12 percent
                // on the other. The lower bound on d avoids a division by zero.
                const float facing = (px * kSun.x + py * kSun.y) / (std::max(d, 1e-3f) * sunLen2d);
                glowA = sq(1.f - t) * look.airStrength * (0.12f + 0.88f * smoothstep(-0.5f, 0.7f, facing));
            }
            if (cover <= 0.f && glowA <= 0.f)
                continue;

            Vec3 body;
            if (cover > 0.f) {
                // Samples of an edge pixel can lie beyond the globe, where no normal exists. They
                // are drawn in to 0.3 pixels inside the edge, which also keeps z above zero.
                auto sphereNormal = [radius](float qx, float qy) {
                    const float r = std::hypot(qx, qy), lim = radius - 0.3f;
                    if (r > lim) {
                        qx *= lim / r;
                        qy *= lim / r;
                    }
                    Vec3 n{qx / radius, qy / radius, 0.f};
                    n.z = std::sqrt(std::max(0.f, 1.f - n.x * n.x - n.y * n.y));
                    return n;
                };
                // Relief changes slowly next to colour detail, so one slope
                // per pixel serves all of its samples.
                const Vec3 slope =
                    look.bump > 0.f ? reliefSlope(look.orient.apply(sphereNormal(px, py)), heightAt) : Vec3{};
                for (int sy = 0; sy < kSub; ++sy) {
                    for (int sx = 0; sx < kSub; ++sx) {
                        // Two samples per direction sit a quarter of a pixel to either side of the
                        // centre: (0 + 0.5) / 2 - 0.5 = -0.25 and (1 + 0.5) / 2 - 0.5 = 0.25.
                        const Vec3 n = sphereNormal(px + (sx + 0.5f) / kSub - 0.5f, py + (sy + 0.5f) / kSub - 0.5f);
                        body = body + shadeSurface(look, n, back, slope, albedoAt);
                    }
                }
                body = body * (1.f / (kSub * kSub));
            }
            // The globe lies over the halo, so the halo counts only for the part the globe leaves
            // free. Both colours are weighted by their share here because packPremultiplied
            // expects that.
            const float alpha = cover + glowA * (1.f - cover);
            line[x] = packPremultiplied(body * cover + look.air * (glowA * (1.f - cover)), alpha);
        }
    }
    return img;
}

struct Crater {
    // east and north are unit vectors along the surface at the centre. Together they give a
    // direction around the crater, which the rays need.
    Vec3 centre, east, north;
    // Lengths are on the unit sphere. reachCos is the cosine of the angle beyond which the crater
    // is ignored; a larger cosine means closer.
    float radius = 0.f, depth = 0.f, fresh = 0.f, reachCos = 1.f;
    uint32_t seed = 0;
    bool rays = false;
};

// Scatters craters with centres spread evenly and sizes spaced by ratio. For 0.04 to 0.24, a draw
// of 0.5 gives the exponent 0.5^2.4 = 0.19 and a radius of 0.04 * 6^0.19, about 0.056, so half of
// all craters stay below that.
std::vector<Crater> scatterCraters(uint64_t seed, int count, float minRadius, float maxRadius,
                                   float freshShare, float rayShare)
{
    Rng rng(seed);
    std::vector<Crater> out;
    for (int i = 0; i < count; ++i) {
        Crater c;
        c.centre = rng.onSphere();
        // Small craters vastly outnumber big ones.
        c.radius = minRadius * std::pow(maxRadius / minRadius, std::pow(rng.uniform(), 2.4f));
        c.depth = c.radius * rng.uniform(0.16f, 0.28f);
        // The second draw is made for fresh craters only, and so is the one for rays. Changing
        // either share therefore shifts the sequence and moves the craters that follow.
        c.fresh = rng.uniform() < freshShare ? rng.uniform(0.4f, 1.f) : 0.f;
        c.rays = c.fresh > 0.f && rng.uniform() < rayShare;
        const Vec3 up = std::fabs(c.centre.y) < 0.9f ? Vec3{0.f, 1.f, 0.f} : Vec3{1.f, 0.f, 0.f};
        c.east = normalize(cross(up, c.centre));
        c.north = cross(c.centre, c.east);
        // Rays are followed out to six radii, other craters to 2.2, where the rim has long faded.
        // The angle is capped at pi because the cosine rises again beyond it and would shut out
        // near points.
        c.reachCos = std::cos(std::min(c.radius * (c.rays ? 6.f : 2.2f), kPi));
        c.seed = uint32_t(rng.next());
        out.push_back(c);
    }
    return out;
}

struct CraterSample {
    float height = 0.f;
    float bright = 0.f;
};

CraterSample sampleCraters(const std::vector<Crater>& craters, Vec3 p)
{
    CraterSample s;
    for (const Crater& c : craters) {
        // p must have length 1 for this to be the cosine of the angle. Comparing cosines drops
        // most craters before any root or exponential is taken, and this runs several times per
        // pixel.
        const float cosAngle = dot(p, c.centre);
        if (cosAngle < c.reachCos)
            continue;
        // The chord is as good as the arc at crater sizes and much cheaper.
        const float t = std::sqrt(std::max(0.f, 2.f - 2.f * cosAngle)) / c.radius;
        // Big craters get flat floors and a central peak, like the real ones.
        const float flat = c.radius > 0.1f ? 0.5f : 0.f;
        // t is the distance in crater radii, so the bowl is t * t - 1: -1 in the middle, 0 at the
        // rim. In a big crater t counts as at least 0.5, which levels the floor at -0.75.
        const float bowl = t < 1.f ? sq(std::max(t, flat)) - 1.f : 0.f;
        const float peak = c.radius > 0.1f ? 0.35f * std::exp(-sq(t / 0.14f)) : 0.f;
        const float rim = std::exp(-sq((t - 1.f) / 0.22f));
        // Craters add up without any order, so overlapping ones deepen each other and none wipes
        // out an older one.
        s.height += c.depth * (bowl + 0.32f * rim + peak);
        if (c.fresh > 0.f) {
            s.bright += c.fresh * 0.14f * std::exp(-sq((t - 1.f) / 0.6f));
            if (c.rays && t > 0.8f) {
                const Vec3 d = p - c.centre;
                // The angle is turned into a point on a circle before the noise is read. Reading
                // the noise by the angle itself would leave a seam where it jumps from pi to -pi.
                const float ang = std::atan2(dot(d, c.north), dot(d, c.east));
                const float streak =
                    smoothstep(0.55f, 0.95f, valueNoise({std::cos(ang) * 7.f, std::sin(ang) * 7.f, 0.5f}, c.seed));
                s.bright += c.fresh * 0.3f * streak * std::exp(-(t - 1.f) / 1.8f);
            }
        } else if (t < 1.f) {
            // Old craters get a slightly darker floor and no bright surroundings, which tells them
            // apart from fresh ones even where the light falls straight on.
            s.bright -= 0.025f;
        }
    }
    return s;
}

QImage paintMoon()
{
    const auto craters = scatterCraters(1101, 110, 0.04f, 0.24f, 0.2f, 0.35f);
    BodyLook look;
    look.radius = 46.f;
    look.orient = Mat3::rotY(0.4f) * Mat3::rotX(0.2f);
    look.bump = 0.8f;
    // The lambdas hold the craters by reference, which is fine as renderBody finishes before this
    // function returns. A little noise on top keeps the plains between craters from looking
    // polished.
    auto height = [&](Vec3 p) { return sampleCraters(craters, p).height + 0.006f * fbm(p * 9.f, 1102, 3); };
    auto albedo = [&](Vec3 p) {
        // Stacked noise gathers around 0.5 and seldom comes near 0 or 1, so limits such as 0.47
        // and 0.6 already divide the surface. Small shifts of them change the dark share a lot.
        const float maria = smoothstep(0.47f, 0.6f, fbm(p * 1.6f, 1103, 5));
        float tone = mixf(0.68f, 0.37f, maria) + 0.1f * (fbm(p * 6.f, 1104, 4) - 0.5f);
        tone += sampleCraters(craters, p).bright;
        return Ground{Vec3{tone, tone * 0.985f, tone * 0.955f}};
    };
    return renderBody(look, albedo, height);
}

QImage paintMercury()
{
    const auto craters = scatterCraters(1201, 200, 0.035f, 0.2f, 0.25f, 0.5f);
    BodyLook look;
    look.radius = 45.f;
    look.orient = Mat3::rotY(-0.7f) * Mat3::rotX(-0.15f);
    look.bump = 0.75f;
    auto height = [&](Vec3 p) { return sampleCraters(craters, p).height + 0.008f * fbm(p * 8.f, 1202, 3); };
    auto albedo = [&](Vec3 p) {
        const float plains = smoothstep(0.55f, 0.62f, fbm(p * 1.8f, 1203, 4));
        float tone = mixf(0.46f, 0.38f, plains) + 0.10f * (fbm(p * 5.f, 1204, 4) - 0.5f);
        tone += sampleCraters(craters, p).bright;
        // The channels are scaled apart to give a brownish grey. tone may leave 0 to 1 near bright
        // rays, which the packing cuts off.
        return Ground{Vec3{tone * 1.02f, tone * 0.93f, tone * 0.84f}};
    };
    return renderBody(look, albedo, height);
}

QImage paintMars()
{
    // Both shares are zero, so no crater here is fresh: there are no bright rims and no rays, only
    // worn bowls.
    const auto craters = scatterCraters(1301, 40, 0.04f, 0.14f, 0.f, 0.f);
    BodyLook look;
    look.radius = 45.f;
    look.orient = Mat3::rotX(-0.42f) * Mat3::rotY(0.5f);  // north pole tipped towards us
    look.bump = 0.35f;
    look.air = Vec3{1.f, 0.62f, 0.45f};
    look.airStrength = 0.35f;
    look.glowWidth = 3.f;
    look.terminator = 0.15f;
    auto height = [&](Vec3 p) { return 0.6f * sampleCraters(craters, p).height + 0.012f * fbm(p * 5.f, 1302, 4); };
    auto albedo = [&](Vec3 p) {
        // The coordinates of the next noise are shifted by this one, which curls and frays the
        // outlines of the dark regions. Without it they would be round blots.
        const Vec3 warp{fbm(p * 2.f, 1303, 3), fbm(p * 2.f, 1304, 3), 0.f};
        const float dark = smoothstep(0.5f, 0.6f, fbm(p * 2.2f + warp * 1.4f, 1305, 5));
        Vec3 c = mix(rgb(0xc26a3a), rgb(0xdc9060), smoothstep(0.3f, 0.7f, fbm(p * 5.f, 1306, 4)));
        c = mix(c, rgb(0x6a3522), dark * 0.8f);
        const float edge = 0.05f * (fbm(p * 9.f, 1307, 3) - 0.5f);
        // The caps begin where the height above the equator passes about 0.95, roughly 72 degrees
        // of latitude. edge moves that line by up to 0.025 to make it ragged. Only one of the two
        // terms can be above zero at any point.
        const float cap = smoothstep(0.945f, 0.96f, p.y + edge) + smoothstep(0.945f, 0.96f, -p.y + edge);
        c = mix(c, rgb(0xe8e2dc), clamp01(cap));
        return Ground{c};
    };
    return renderBody(look, albedo, height);
}

QImage paintVenus()
{
    BodyLook look;
    look.radius = 44.f;
    look.orient = Mat3::rotZ(0.25f) * Mat3::rotX(0.15f);
    look.air = Vec3{1.f, 0.94f, 0.76f};
    look.airStrength = 0.55f;
    look.glowWidth = 4.f;
    look.terminator = 0.2f;
    auto albedo = [](Vec3 p) {
        const float swirl = fbm(p * 2.4f, 1401, 4);
        // The swirl bends the latitude by up to 0.15 before the bands are drawn from it, so that
        // they wave.
        const float lat = p.y + 0.3f * (swirl - 0.5f);
        // The longitude jumps where it wraps around, but it is used only inside sin(lon * 2),
        // which has the same value on both sides of the jump.
        const float lon = std::atan2(p.x, p.z);
        // Superrotating clouds: bands bent into a sideways "Y" by the
        // longitude term, then roughened by stretched noise.
        const float bands = 0.5f + 0.5f * std::sin(lat * 9.f + 1.3f * std::sin(lon * 2.f + std::fabs(lat) * 5.f));
        // y is scaled more than three times as strongly as x and z, so details are short from
        // north to south and long along the bands.
        const float fine = fbm(Vec3{p.x * 3.f + swirl * 1.5f, p.y * 10.f, p.z * 3.f}, 1402, 4);
        const float v = 0.45f * bands + 0.55f * fine;
        return Ground{mix(rgb(0xd6b87c), rgb(0xfbf3da), smoothstep(0.15f, 0.9f, v))};
    };
    // bump is zero for this look, so renderBody does not call the height function; it is there to
    // satisfy the template.
    return renderBody(look, albedo, [](Vec3) { return 0.f; });
}

struct Lineament {
    // Each line is a great circle, the set of points at right angles to this vector, and width is
    // measured as the sine of the angle from it.
    Vec3 normal;
    float width;
    uint32_t seed;
};

QImage paintEuropa()
{
    Rng rng(1501);
    std::vector<Lineament> lineae;
    // Values in braces are evaluated from left to right, so the three draws have a fixed order.
    // Passed as ordinary function arguments they might be drawn in another order elsewhere.
    for (int i = 0; i < 22; ++i)
        lineae.push_back({rng.onSphere(), rng.uniform(0.008f, 0.024f), uint32_t(rng.next())});
    BodyLook look;
    look.radius = 45.f;
    look.orient = Mat3::rotY(0.3f);
    look.terminator = 0.1f;
    auto lines = [&](Vec3 p) {
        // One shared wobble bends all the arcs; it is far cheaper than a
        // noise field per line and nobody can tell the difference.
        const float wobble = 0.06f * (fbm(p * 2.5f, 1505, 3) - 0.5f);
        float line = 0.f;
        for (const Lineament& l : lineae) {
            const float off = dot(p, l.normal) + wobble;
            // Three widths away the line has fallen to exp(-9), about 0.0001. Leaving here saves
            // the noise look-up for nearly all lines at a given point.
            if (std::fabs(off) > 3.f * l.width)
                continue;
            // Noise along the way fades stretches of the circle out, so a line starts and ends
            // instead of running all round the globe.
            const float along = smoothstep(0.45f, 0.68f, valueNoise(p * 2.f, l.seed + 1u));
            line = std::max(line, along * std::exp(-sq(off / l.width)));
        }
        // The noise passes 0.5 along thin winding curves. Being close to that value therefore
        // marks a net of fine cracks between the great lines.
        const float contour = std::fabs(fbm(p * 3.f, 1502, 4) - 0.5f);
        return std::max(line, 0.55f * (1.f - smoothstep(0.004f, 0.011f, contour)));
    };
    auto albedo = [&](Vec3 p) {
        const Vec3 ice = mix(rgb(0xf4efe4), rgb(0xdccdb4), smoothstep(0.3f, 0.7f, fbm(p * 5.f, 1503, 4)));
        const float blot = smoothstep(0.5f, 0.7f, fbm(p * 2.2f, 1504, 5));
        const Vec3 base = mix(ice, rgb(0xb48d69), blot * 0.7f);
        return Ground{mix(base, rgb(0x8c4a2a), 0.85f * lines(p))};
    };
    return renderBody(look, albedo, [](Vec3) { return 0.f; });
}

struct WorldColours {
    // Both planets fill this in by position, so the order of the fields is part of the meaning:
    // swapping two colours here would repaint them without an error.
    Vec3 deepSea, shallowSea, lowland, highland, desert, ice, cloud;
    // Limits on noise between 0 and 1. Raising landLevel floods more land, and raising cloudLevel
    // clears the sky.
    float landLevel, cloudLevel;
    uint32_t seed;
};

Ground earthlikeGround(const WorldColours& w, Vec3 p)
{
    // The layers use the seeds from s to s + 6. Two worlds need seeds at least seven apart to
    // share none of them; 1601 and 1701 are.
    const uint32_t s = w.seed;
    const Vec3 warp{fbm(p * 1.5f, s + 1u, 3) - 0.5f, fbm(p * 1.5f, s + 2u, 3) - 0.5f,
                    fbm(p * 1.5f, s + 3u, 3) - 0.5f};
    const float elev = fbm(p * 1.8f + warp * 1.6f, s, 6);
    // The coast is a ramp 0.01 high, narrow enough for a clear line and wide enough not to flicker
    // between samples. The shallow water begins 0.09 below it.
    const float land = smoothstep(w.landLevel, w.landLevel + 0.01f, elev);
    const float coast = smoothstep(w.landLevel - 0.09f, w.landLevel, elev);
    const Vec3 sea = mix(w.deepSea, w.shallowSea, coast * coast);
    const float rough = fbm(p * 6.f, s + 4u, 4);
    Vec3 ground = mix(w.lowland, w.highland, smoothstep(0.45f, 0.7f, rough + (elev - w.landLevel) * 2.f));
    // Desert thins out towards the poles, as the factor falls from 1 at the equator to 0 at y = 1.
    const float dry = smoothstep(0.5f, 0.65f, fbm(p * 2.5f, s + 5u, 4)) * (1.f - std::fabs(p.y));
    ground = mix(ground, w.desert, dry);
    Vec3 c = mix(sea, ground, land);
    const float polar = smoothstep(0.8f, 0.86f, std::fabs(p.y) + 0.08f * (rough - 0.5f));
    c = mix(c, w.ice, polar);
    // Clouds are stretched along the latitude circles like real weather.
    const Vec3 q{p.x * 2.6f, p.y * 5.5f, p.z * 2.6f};
    const float cloud = smoothstep(w.cloudLevel, w.cloudLevel + 0.16f, fbm(q + warp * 2.f, s + 6u, 5));
    c = mix(c, w.cloud, cloud * 0.92f);
    // Only open water mirrors the sun. Land, cloud and ice each take their share away, so a
    // half-clouded sea has half the gloss.
    return Ground{c, (1.f - land) * (1.f - cloud) * (1.f - polar)};
}

QImage paintKepler186f()
{
    // In order: deep and shallow sea, lowland, highland, desert, ice, cloud, then the two limits
    // and the seed.
    const WorldColours w{rgb(0x0b1c30), rgb(0x1d4a58), rgb(0xa03d16), rgb(0x5e1c14), rgb(0xc97b3c),
                         rgb(0xf2dcd4), rgb(0xf4e4dc), 0.48f, 0.6f, 1601};
    BodyLook look;
    look.radius = 44.f;
    look.orient = Mat3::rotX(-0.25f) * Mat3::rotY(1.1f);
    look.sun = Vec3{1.1f, 0.86f, 0.7f};  // a red dwarf warms every colour
    look.air = Vec3{1.f, 0.55f, 0.42f};
    look.airStrength = 0.5f;
    look.glowWidth = 4.f;
    look.terminator = 0.16f;
    return renderBody(look, [&](Vec3 p) { return earthlikeGround(w, p); }, [](Vec3) { return 0.f; });
}

QImage paintKepler452b()
{
    const WorldColours w{rgb(0x082050), rgb(0x1a5a8c), rgb(0x3c6e2a), rgb(0x6e6040), rgb(0xb89a62),
                         rgb(0xf4f8ff), rgb(0xffffff), 0.495f, 0.57f, 1701};
    BodyLook look;
    look.radius = 44.f;
    look.orient = Mat3::rotX(-0.3f) * Mat3::rotY(2.2f);
    look.air = Vec3{0.45f, 0.7f, 1.f};
    look.airStrength = 0.55f;
    look.glowWidth = 4.f;
    look.terminator = 0.16f;
    return renderBody(look, [&](Vec3 p) { return earthlikeGround(w, p); }, [](Vec3) { return 0.f; });
}

// The default planet: a violet gas giant with rings, traced per pixel so
// that rings and globe can cast shadows on each other.
QImage paintRingedPlanet()
{
    constexpr int kSize = 100, kSub = 3;
    // The globe is kept small for the rings, whose outer edge at 1.95 radii lies 48.75 pixels from
    // the middle of a picture that has 50.
    constexpr float R = 25.f;
    // The axis of the rings, tipped towards the viewer and then sideways. Its z of 0.34 must not
    // become zero: the ring plane would be seen edge-on, and finding its depth below divides by
    // it.
    const Vec3 pole = Mat3::rotZ(0.36f).apply(normalize(Vec3{0.f, 0.94f, 0.34f}));
    const Vec3 east = normalize(cross(pole, Vec3{0.f, 0.f, 1.f}));
    const Vec3 sun = normalize(Vec3{-0.6f, 0.55f, 0.58f});
    // rho is the distance from the centre in globe radii; the result is how much of the view the
    // ring blocks, 0 outside 1.28 to 1.95. The same function serves for drawing the ring and for
    // its shadow, so the two match.
    auto ringDensity = [](float rho) {
        if (rho < 1.28f || rho > 1.95f)
            return 0.f;
        // A faint inner ring, a dense middle one, a gap, a medium outer one.
        float d = rho < 1.45f ? mixf(0.2f, 0.45f, (rho - 1.28f) / 0.17f) : rho < 1.66f ? 0.9f : 0.7f;
        d *= 0.88f + 0.12f * std::sin(rho * 70.f);
        d *= smoothstep(1.28f, 1.31f, rho) * smoothstep(1.95f, 1.91f, rho);
        // Cuts the narrow gap at 1.675 by taking away nine tenths of the density there, close to
        // where the middle ring passes into the outer one.
        d *= 1.f - 0.9f * std::exp(-sq((rho - 1.675f) / 0.02f));
        return clamp01(d);
    };
    auto ringShadowOnGlobe = [&](Vec3 s) {
        // Follows the line from the surface point towards the sun until it meets the ring plane.
        // With the sun nearly in that plane there is no usable crossing, and a crossing at t <= 0
        // lies on the far side, where it casts no shadow here.
        const float denom = dot(sun, pole);
        if (std::fabs(denom) < 1e-4f)
            return 0.f;
        const float t = -dot(s, pole) / denom;
        if (t <= 0.f)
            return 0.f;
        const Vec3 hit = s + sun * t;
        return ringDensity(std::sqrt(dot(hit, hit)) / R);
    };
    auto globeColour = [&](Vec3 n) {
        const float lat = dot(n, pole);
        const float lon = dot(n, east);
        const float turb = fbm(Vec3{lon * 3.f, lat * 3.f, n.z * 3.f}, 1801, 4);
        const float band = 0.5f + 0.5f * std::sin(lat * 17.f + 2.2f * (turb - 0.5f));
        Vec3 c = mix(rgb(0x3c3c9a), rgb(0x9a86de), band);
        c = mix(c, rgb(0xd8d0f4), smoothstep(0.62f, 0.75f, fbm(Vec3{lon * 4.f, lat * 14.f, 0.5f}, 1802, 3)) * 0.6f);
        const float geo = dot(n, sun);
        const float light = smoothstep(-0.14f, 0.14f, geo) * (0.25f + 0.85f * std::max(geo, 0.f));
        c = c * light + c * 0.02f;
        const float shade = ringShadowOnGlobe(n * R);
        // Even a dense ring leaves a good third of the light, so the banding stays visible in the
        // shadow.
        c = c * (1.f - 0.65f * shade);
        const float rim = std::pow(1.f - n.z, 3.f) * smoothstep(-0.2f, 0.5f, geo);
        return c * (1.f - 0.4f * rim) + rgb(0xb8b0ff) * (0.5f * rim);
    };
    auto ringColour = [&](Vec3 q, float rho) {
        // Points behind the globe, seen from the sun, lie in its shadow.
        const float along = dot(q, sun);
        // What remains after removing the part along the sun's direction is the distance from the
        // axis of the shadow. Behind the globe and within R of that axis, the ring is dark.
        const Vec3 off = q - sun * along;
        const bool shadowed = along < 0.f && dot(off, off) < R * R;
        Vec3 c = mix(rgb(0xa79cd0), rgb(0xeae4f8), smoothstep(1.3f, 1.6f, rho) * (0.8f + 0.2f * std::sin(rho * 33.f)));
        c = c * (0.55f + 0.6f * std::fabs(dot(pole, sun)));
        return shadowed ? c * 0.12f : c;
    };

    QImage img = blankImage(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kSize; ++x) {
            Vec3 acc;
            float alpha = 0.f;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const float px = x + (sx + 0.5f) / kSub - kSize * 0.5f;
                    const float py = kSize * 0.5f - (y + (sy + 0.5f) / kSub);
                    const float r2 = px * px + py * py;
                    const bool onGlobe = r2 < R * R;
                    // Beside the globe the depth is set far back, so that the test for the ring in
                    // front succeeds there without a case of its own.
                    const float zGlobe = onGlobe ? std::sqrt(R * R - r2) : -1e9f;
                    // Solves dot(pole, q) = 0 for z: the depth at which this line of sight meets
                    // the ring plane.
                    const float zRing = -(pole.x * px + pole.y * py) / pole.z;
                    const Vec3 q{px, py, zRing};
                    const float rho = std::sqrt(dot(q, q)) / R;
                    const float dens = ringDensity(rho);
                    Vec3 c;
                    float a = 0.f;
                    if (onGlobe) {
                        c = globeColour(Vec3{px / R, py / R, zGlobe / R});
                        a = 1.f;
                    }
                    // The ring is laid over the globe only where it is nearer to the viewer. Where
                    // it passes behind, nothing is drawn, since the globe is opaque.
                    if (dens > 0.f && zRing > zGlobe) {
                        c = ringColour(q, rho) * dens + c * (1.f - dens);
                        a = dens + a * (1.f - dens);
                    }
                    acc = acc + c;  // premultiplied: c already weighted by coverage
                    alpha += a;
                }
            }
            constexpr float inv = 1.f / (kSub * kSub);
            line[x] = packPremultiplied(acc * inv, alpha * inv);
        }
    }
    return img;
}

// =============================================================== the lander

// The lander in a 100-unit box, origin at the middle of the descent stage;
// flame 0..1 sets the length of the exhaust plume.
void drawLander(QPainter& p, QPointF at, qreal scale, qreal flame)
{
    // Pen, brush and transform are changed below and put back at the end, so callers can go on
    // drawing as before.
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    const QPen outline(QColor(0x0e, 0x12, 0x19), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    if (flame > 0.0) {
        QPainterPath plume;
        plume.moveTo(-9, 29);
        // The tip lies at 32 + 44 * flame below the origin: 56.2 for a flame of 0.55. The control
        // points move along with it, so the plume keeps its shape at any length.
        plume.cubicTo(-12, 40 + 20 * flame, -3, 30 + 38 * flame, 0, 32 + 44 * flame);
        plume.cubicTo(3, 30 + 38 * flame, 12, 40 + 20 * flame, 9, 29);
        plume.closeSubpath();
        QRadialGradient g(QPointF(0, 31), 10 + 44 * flame, QPointF(0, 30));
        g.setColorAt(0.0, QColor(255, 255, 240, 255));
        g.setColorAt(0.25, QColor(255, 226, 140, 240));
        g.setColorAt(0.6, QColor(255, 140, 50, 170));
        g.setColorAt(1.0, QColor(255, 80, 20, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(plume);
    }

    // Legs first, the stages cover their upper ends.
    p.setPen(QPen(QColor(0x1a, 0x1f, 0x27), 5.2, Qt::SolidLine, Qt::RoundCap));
    // The legs are drawn twice, first wide and dark, then narrower and light on top. What stands
    // out at the sides forms their outline. side mirrors each shape about the middle.
    for (int side : {-1, 1}) {
        p.drawLine(QPointF(26 * side, 6), QPointF(45 * side, 37));
        p.drawLine(QPointF(20 * side, 18), QPointF(41 * side, 33));
    }
    p.setPen(QPen(QColor(0xa8, 0xb0, 0xbd), 3.0, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
        p.drawLine(QPointF(26 * side, 6), QPointF(45 * side, 37));
        p.drawLine(QPointF(20 * side, 18), QPointF(41 * side, 33));
    }
    p.setPen(outline);
    p.setBrush(QColor(0xc4, 0xcb, 0xd6));
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(46 * side, 38.5), 7, 2.6);

    // Engine bell.
    QLinearGradient bell(-12, 0, 12, 0);
    bell.setColorAt(0, QColor(0x6a, 0x70, 0x7a));
    bell.setColorAt(1, QColor(0x25, 0x29, 0x30));
    p.setBrush(bell);
    // The upper edge at y = 20 reaches under the descent stage drawn next, which ends at 21, so no
    // gap opens between them.
    p.drawPolygon(QPolygonF{{-7, 20}, {7, 20}, {11, 30}, {-11, 30}});

    // Descent stage in gold foil.
    QLinearGradient foil(-32, -4, 32, 20);
    foil.setColorAt(0.0, QColor(0xf6, 0xdc, 0x86));
    foil.setColorAt(0.45, QColor(0xd2, 0x9e, 0x34));
    foil.setColorAt(1.0, QColor(0x7e, 0x55, 0x16));
    p.setBrush(foil);
    p.drawPolygon(QPolygonF{{-30, -4}, {30, -4}, {33, 4}, {30, 21}, {-30, 21}, {-33, 4}});
    p.setPen(QPen(QColor(0x5c, 0x3c, 0x0c, 150), 1.0));
    p.drawLine(QPointF(-12, -3), QPointF(-12, 20));
    p.drawLine(QPointF(12, -3), QPointF(12, 20));
    p.drawLine(QPointF(-32, 4), QPointF(32, 4));

    // Ascent stage.
    QLinearGradient hull(-26, -34, 26, 0);
    hull.setColorAt(0.0, QColor(0xf2, 0xf4, 0xf8));
    hull.setColorAt(0.55, QColor(0xb8, 0xbf, 0xca));
    hull.setColorAt(1.0, QColor(0x6c, 0x74, 0x82));
    p.setPen(outline);
    p.setBrush(hull);
    p.drawPolygon(QPolygonF{{-24, -4}, {-27, -17}, {-16, -33}, {12, -33}, {25, -21}, {26, -4}});
    p.setBrush(QColor(0x8c, 0x94, 0xa2));
    p.drawRect(QRectF(-5, -39, 10, 6));
    p.setBrush(QColor(0x18, 0x22, 0x34));
    p.drawPolygon(QPolygonF{{-15, -27}, {-6, -27}, {-10, -19}});
    p.drawPolygon(QPolygonF{{6, -27}, {15, -27}, {10, -19}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawPolygon(QPolygonF{{-14, -26.5}, {-10, -26.5}, {-12.5, -23}});
    p.setPen(outline);
    p.setBrush(QColor(0x9a, 0xa2, 0xaf));
    p.drawRect(QRectF(-5, -15, 10, 9));
    // Antenna and thruster quads.
    p.setPen(QPen(QColor(0xd0, 0xd6, 0xde), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, -33), QPointF(20, -45));
    p.setPen(outline);
    p.setBrush(QColor(0xe4, 0xe8, 0xee));
    p.drawEllipse(QPointF(20.5, -46), 4.5, 2.2);
    p.setPen(QPen(QColor(0x3a, 0x40, 0x4a), 1.8, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
        p.drawLine(QPointF(27 * side, -18), QPointF(33 * side, -18));
        p.drawLine(QPointF(30 * side, -21), QPointF(30 * side, -15));
    }
    p.restore();
}

void sprinkleStars(QPainter& p, const QPainterPath& area, int count, uint64_t seed, qreal maxSize)
{
    Rng rng(seed);
    // count is the number of attempts. Points are drawn in the bounding box and those outside the
    // shape are dropped, so fewer stars appear in a round or rounded area.
    const QRectF box = area.boundingRect();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(box.left() + rng.uniform() * box.width(), box.top() + rng.uniform() * box.height());
        if (!area.contains(at))
            continue;
        // The cube makes most stars faint. A draw of 0.5 gives 0.125, an opacity of 110 out of 255
        // and, with maxSize 1.2, a radius of 0.5.
        const float b = std::pow(rng.uniform(), 3.f);
        const qreal r = 0.35 + maxSize * b;
        p.setBrush(QColor(255, 255, 255, int(90 + 165 * b)));
        p.drawEllipse(at, r, r);
    }
}

// A lunar plain bending away under a curved horizon, with one large crater.
void drawLunarGround(QPainter& p, QPointF horizonCentre, qreal horizonRadius, QRectF crater)
{
    // Draws a whole disc and leaves it to the caller's clip to show just its top. In the emblem
    // the centre at 345 and the radius of 168 put the horizon at y = 177.
    QRadialGradient soil(horizonCentre, horizonRadius);
    soil.setFocalPoint(horizonCentre.x() - horizonRadius * 0.3, horizonCentre.y() - horizonRadius);
    soil.setColorAt(0.0, QColor(0x5a, 0x5e, 0x66));
    soil.setColorAt(0.85, QColor(0x8e, 0x93, 0x9c));
    soil.setColorAt(1.0, QColor(0xc6, 0xca, 0xd0));
    p.setPen(Qt::NoPen);
    p.setBrush(soil);
    p.drawEllipse(horizonCentre, horizonRadius, horizonRadius);

    // The rim catches the sun on its far wall; the near wall is in shadow.
    QLinearGradient bowl(crater.topLeft(), crater.bottomLeft());
    bowl.setColorAt(0.0, QColor(0x2c, 0x2f, 0x36));
    bowl.setColorAt(1.0, QColor(0x7c, 0x81, 0x8b));
    p.setBrush(QColor(0xd6, 0xda, 0xe0));
    // The light ellipse is slightly larger than the crater painted over it, so a bright rim
    // remains around the edge.
    p.drawEllipse(crater.adjusted(-3, -2, 3, 2));
    p.setBrush(bowl);
    p.drawEllipse(crater);
    p.setBrush(QColor(0x4a, 0x4e, 0x56, 140));
    p.drawEllipse(crater.adjusted(crater.width() * 0.18, crater.height() * 0.3, -crater.width() * 0.3,
                                  -crater.height() * 0.05));
}

// ============================================================== emblem

void drawArcText(QPainter& p, const QString& text, QPointF centre, qreal radius, bool bottom, const QFont& font)
{
    // Must measure with the same font that is set on the painter below, or the letters would be
    // spaced for other widths.
    const QFontMetricsF fm(font);
    const qreal spacing = font.pixelSize() * 0.18;
    std::vector<qreal> widths;
    qreal total = 0;
    for (QChar ch : text) {
        widths.push_back(fm.horizontalAdvance(ch));
        total += widths.back() + spacing;
    }
    // Takes off the gap after the last letter, which would otherwise push the word off the middle.
    total -= spacing;
    const qreal capMid = fm.capHeight() * 0.5;
    qreal run = -total * 0.5;
    p.setFont(font);
    for (int i = 0; i < text.size(); ++i) {
        const qreal mid = run + widths[size_t(i)] * 0.5;
        // A length along the arc divided by the radius is an angle in radians: 20 pixels at a
        // radius of 101 turn the letter by about 11.3 degrees. Letters are placed by their
        // middles.
        const qreal angle = mid / radius * 180.0 / M_PI;
        p.save();
        p.translate(centre);
        // Along the bottom the letters stand upright below the centre and turn the other way, so
        // that the word still reads from left to right. capMid moves the baseline so that capitals
        // are centred on the radius in both cases.
        if (bottom) {
            p.rotate(-angle);
            p.drawText(QPointF(-widths[size_t(i)] * 0.5, radius + capMid), QString(text[i]));
        } else {
            p.rotate(angle);
            p.drawText(QPointF(-widths[size_t(i)] * 0.5, -radius + capMid), QString(text[i]));
        }
        p.restore();
        run += widths[size_t(i)] + spacing;
    }
}

QPainterPath starShape(QPointF c, qreal outer, qreal inner, int points, qreal turnDeg = -90)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        // The corners alternate between the two radii at equal angles, every 36 degrees for five
        // points. With y pointing down, the default turn of -90 puts the first point at the top.
        const qreal a = (turnDeg + i * 180.0 / points) * M_PI / 180.0;
        const qreal r = i % 2 ? inner : outer;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void drawSmallEarth(QPainter& p, QPointF c, qreal r)
{
    QRadialGradient sea(c + QPointF(-r * 0.35, -r * 0.35), r * 1.3);
    sea.setColorAt(0, QColor(0x6c, 0xb4, 0xff));
    sea.setColorAt(1, QColor(0x12, 0x3c, 0x8c));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(c, r, r);
    p.save();
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    // This replaces the clip the caller had set, so until restore() the drawing is held only by
    // the little disc. The whole disc therefore has to lie inside the caller's area, as it does in
    // the emblem and the icon.
    p.setClipPath(disc);
    p.setBrush(QColor(0x4c, 0x9a, 0x48));
    p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.1), r * 0.42, r * 0.3);
    p.drawEllipse(c + QPointF(r * 0.25, r * 0.35), r * 0.3, r * 0.22);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(c + QPointF(-r * 0.1, -r * 0.62), r * 0.6, r * 0.12);
    p.drawEllipse(c + QPointF(r * 0.2, r * 0.05), r * 0.45, r * 0.1);
    // Night side: the sun is to the upper left.
    p.setBrush(QColor(2, 6, 18, 190));
    // A dark disc slightly larger than the planet and shifted to the lower right covers all but a
    // lit crescent at the upper left.
    p.drawEllipse(c + QPointF(r * 0.55, r * 0.45), r * 1.05, r * 1.05);
    p.restore();
}

QImage paintEmblem(const Fonts& fonts)
{
    QImage img = blankImage(250, 250);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(125, 125);

    // Light and dark gold alternate over five stops. The first and the last are the same light
    // tone, so the gradient closes without a seam where the circle meets itself.
    QConicalGradient gold(c, 30);
    const QColor goldHi(0xf3, 0xd9, 0x8a), goldLo(0x8c, 0x66, 0x1e);
    for (int i = 0; i <= 4; ++i)
        gold.setColorAt(i / 4.0, i % 2 ? goldLo : goldHi);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(c, 124.5, 124.5);

    QRadialGradient band(c, 116);
    band.setColorAt(0.7, QColor(0x1c, 0x2e, 0x66));
    band.setColorAt(1.0, QColor(0x0c, 0x16, 0x3a));
    p.setBrush(QColor(0x0a, 0x0c, 0x12));
    // The rings of the badge come from discs painted over each other from the largest to the
    // smallest; what stays visible of each is the ring. Their order must therefore not change.
    p.drawEllipse(c, 117, 117);
    p.setBrush(band);
    p.drawEllipse(c, 115.5, 115.5);

    p.setBrush(gold);
    p.drawEllipse(c, 88, 88);
    p.setBrush(QColor(0x0a, 0x0c, 0x12));
    p.drawEllipse(c, 85, 85);

    QPainterPath inner;
    inner.addEllipse(c, 84, 84);
    p.save();
    // Stars, ground and shadow would run over the golden ring without this clip.
    p.setClipPath(inner);
    QRadialGradient space(QPointF(110, 80), 120);
    space.setColorAt(0, QColor(0x1a, 0x2c, 0x62));
    space.setColorAt(1, QColor(0x03, 0x06, 0x12));
    p.setBrush(space);
    p.drawEllipse(c, 84, 84);
    sprinkleStars(p, inner, 70, 2101, 1.2);
    drawSmallEarth(p, QPointF(168, 82), 13);
    drawLunarGround(p, QPointF(125, 345), 168, QRectF(122, 184, 66, 15));
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(QPointF(108, 190), 20, 3.5);
    // The feet end at about y = 156 and the horizon is at 177, so the craft hovers above the
    // ground with its shadow below it at 190.
    drawLander(p, QPointF(108, 122), 0.82, 0.55);
    p.restore();

    // Gold trim around the inner disc.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xf3, 0xd9, 0x8a, 120), 1));
    p.drawEllipse(c, 86.5, 86.5);

    const QFont font = boldFont(fonts.sans, 18);
    p.setPen(QColor(0xf6, 0xe6, 0xb0));
    // 101 lies about midway between the golden ring at 88 and the outer edge of the blue band at
    // 115.5. The upper and the lower word share this radius, and the two stars to the left and
    // right stand on nearly the same circle.
    drawArcText(p, QStringLiteral("KRATERFAHRT"), c, 101, false, font);
    drawArcText(p, QStringLiteral("MONDLANDUNG"), c, 101, true, font);
    p.setPen(Qt::NoPen);
    p.setBrush(goldHi);
    p.drawPath(starShape(QPointF(23.5, 125), 7, 3, 5));
    p.drawPath(starShape(QPointF(226.5, 125), 7, 3, 5));
    // The painter has to let go of the image before it is handed back.
    p.end();
    return img;
}

// ================================================================ logo

QImage paintLogo(const Fonts& fonts)
{
    QImage img = blankImage(250, 70);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor cyan(0xa0, 0xff, 0xff);
    auto cyanAlpha = [&cyan](int a) { return QColor(cyan.red(), cyan.green(), cyan.blue(), a); };

    // The word leans forward a little, as if already under way.
    QFont font = boldFont(fonts.sans, 40);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    QPainterPath word;
    word.addText(0, 0, font, QStringLiteral("KRATERFAHRT"));
    // The word is drawn as a path and fitted into a fixed box, so its size in the picture does not
    // depend on the exact metrics of the font.
    const QRectF wb = word.boundingRect();
    const QRectF target(12, 19, 226, 28);
    QTransform fit;
    // The steps take effect from the last to the first: the word is moved to the origin, scaled to
    // the box, slanted and then put in place. The slant moves a point left by 0.16 of its depth,
    // 4.48 pixels at the foot of 28.
    fit.translate(target.left(), target.top());
    fit.shear(-0.16, 0);
    fit.scale(target.width() / wb.width(), target.height() / wb.height());
    fit.translate(-wb.left(), -wb.top());
    fit = QTransform::fromTranslate(0.16 * target.height() * 0.5, 0) * fit;
    word = fit.map(word);

    // An orbit around the word: its far half thin and behind the letters,
    // its near half a swelling crescent in front of them.
    const QPointF centre(125, 34);
    QTransform tilt;
    tilt.translate(centre.x(), centre.y());
    tilt.rotate(-7);
    QPainterPath orbit;
    orbit.addEllipse(QPointF(0, 0), 121, 25);
    QPainterPath inner;
    // Smaller and set higher than the orbit, so taking it away leaves a crescent: 6.5 pixels thick
    // at the bottom, 25 against 23 - 4.5, and thinning out towards the sides.
    inner.addEllipse(QPointF(0, -4.5), 119, 23);
    QPainterPath upperHalf, lowerHalf;
    upperHalf.addRect(QRectF(-130, -40, 260, 40));
    lowerHalf.addRect(QRectF(-130, 0, 260, 40));

    p.setPen(QPen(cyanAlpha(110), 1.2));
    p.setBrush(Qt::NoBrush);
    p.save();
    // The transform is set before the clip, because a clip path is read in the coordinates in
    // force at that moment. The other way round the half plane would not tilt with the orbit.
    p.setTransform(tilt);
    p.setClipPath(upperHalf);
    p.drawEllipse(QPointF(0, 0), 121, 25);
    p.restore();

    p.setPen(Qt::NoPen);
    p.setBrush(cyan);
    p.drawPath(word);

    // The painter is back in plain image coordinates here, so the crescent is tilted as a path. It
    // is painted after the word and thus passes in front of it, while the upper half was drawn
    // before and passes behind.
    const QPainterPath crescent = tilt.map(orbit.subtracted(inner).intersected(lowerHalf));
    QLinearGradient fade(0, 0, 250, 0);
    fade.setColorAt(0.0, cyanAlpha(60));
    fade.setColorAt(0.5, cyanAlpha(230));
    fade.setColorAt(1.0, cyanAlpha(120));
    p.setBrush(fade);
    p.drawPath(crescent);

    // A spark riding the orbit on its way round.
    const QPointF spark = tilt.map(QPointF(117.5, 6.f));
    // The spark sits on the orbit: 117.5 and 6 put into the ellipse with half axes 121 and 25 give
    // 0.943 + 0.058, which is 1.
    QRadialGradient glow(spark, 6.5);
    glow.setColorAt(0, QColor(255, 255, 255, 220));
    glow.setColorAt(0.4, cyanAlpha(90));
    glow.setColorAt(1, cyanAlpha(0));
    p.setBrush(glow);
    p.drawEllipse(spark, 6.5, 6.5);
    p.setBrush(QColor(240, 255, 255));
    p.drawPath(starShape(spark, 5.5, 1.1, 4, 0));
    p.end();
    return img;
}

// ================================================================ icon

// Drawn at 256 px; every other size paints the same shapes through a scale,
// so that small icons stay sharp instead of being shrunk from a large one.
QImage paintIcon(int size)
{
    QImage img = blankImage(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // All numbers below are on a grid of 256, also at other sizes; at 64 pixels the border of 2 is
    // drawn half a pixel wide. The star seed is fixed, so all sizes show the same sky.
    p.scale(size / 256.0, size / 256.0);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(6, 6, 244, 244), 50, 50);

    QLinearGradient sky(0, 6, 0, 250);
    sky.setColorAt(0.0, QColor(0x16, 0x2a, 0x5c));
    sky.setColorAt(0.7, QColor(0x06, 0x0b, 0x1c));
    p.fillPath(tile, sky);
    p.save();
    // Keeps the ground disc and the stars within the rounded corners. The borders are drawn after
    // the clip is lifted, so that their outer half is not cut off.
    p.setClipPath(tile);
    sprinkleStars(p, tile, 80, 3101, 1.6);
    drawSmallEarth(p, QPointF(196, 62), 20);
    drawLunarGround(p, QPointF(128, 520), 330, QRectF(78, 198, 118, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawEllipse(QPointF(124, 206), 34, 5);
    drawLander(p, QPointF(124, 110), 1.6, 0.75);
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), 2));
    p.drawRoundedRect(QRectF(7, 7, 242, 242), 49, 49);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.2));
    p.drawPath(tile);
    p.end();
    return img;
}

// ============================================================ star field

// Warp streaks: lines fly out of the vanishing point and grow longer,
// wider and brighter the further out they are.
QImage paintStarfield()
{
    QImage img(800, 450, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Light adds up: where streaks cross they become brighter, up to white, and their order does
    // not matter.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    const QPointF c(400, 225);
    const qreal rMax = std::hypot(400.0, 225.0);
    Rng rng(4101);

    QRadialGradient core(c, 90);
    for (int i = 0; i <= 8; ++i) {
        const qreal t = i / 8.0;
        // The factor 1 - t brings the glow to exactly zero at the edge of its circle, where the
        // bell curve alone would leave a faint rim.
        core.setColorAt(t, QColor(255, 255, 255, int(30 * std::exp(-t * t * 5.0) * (1.0 - t))));
    }
    p.fillRect(img.rect(), core);

    p.setPen(Qt::NoPen);
    for (int i = 0; i < 1100; ++i) {
        const qreal angle = rng.uniform(0.f, 2.f * kPi);
        // The power below 1 pushes the ends outwards, so a draw of 0.5 becomes 0.66. Ends may lie
        // up to 1.08 times the distance to a corner, so that the corners are filled too.
        const qreal outer = rMax * (0.08 + 1.0 * std::pow(rng.uniform(), 0.6));
        const qreal reach = std::min(outer / rMax, 1.0);
        // A streak takes up at most 0.4 of its distance from the centre, so its inner end stays on
        // the same side and cannot cross the vanishing point.
        const qreal len = outer * rng.uniform(0.1f, 0.4f) * (0.4 + 0.6 * reach);
        const qreal inner = outer - len;
        const int level = int(255 * std::min(1.0, (0.12 + 0.88 * std::pow(reach, 1.7)) * rng.uniform(0.45f, 1.f)));
        const qreal width = 0.45 + 2.0 * std::pow(reach, 1.6) * rng.uniform(0.5f, 1.f);
        const QPointF dir(std::cos(angle), std::sin(angle)), side(-dir.y(), dir.x());
        const QPointF a = c + dir * inner, b = c + dir * outer;
        QPainterPath streak;
        // The tail is a fifth as wide as the head, and side stands at right angles to the flight,
        // which makes the shape a wedge. The curve bulges past the end to round the head off.
        streak.moveTo(a + side * (width * 0.1));
        streak.lineTo(b + side * (width * 0.5));
        streak.quadTo(b + dir * width * 0.6, b - side * (width * 0.5));
        streak.lineTo(a - side * (width * 0.1));
        streak.closeSubpath();
        QLinearGradient g(a, b);
        // Fades in from nothing at the tail, so the start of a streak cannot be seen as an edge.
        g.setColorAt(0, QColor(level, level, level, 0));
        g.setColorAt(1, QColor(level, level, level, 255));
        p.setBrush(g);
        p.drawPath(streak);
    }
    for (int i = 0; i < 260; ++i) {
        const QPointF at(rng.uniform(0, 800), rng.uniform(0, 450));
        const int level = int(60 + 120 * rng.uniform());
        p.setBrush(QColor(level, level, level));
        p.drawEllipse(at, 0.6, 0.6);
    }
    p.end();
    // Fully opaque, so no alpha channel in the file.
    // Black and white, stored as grey: a third of the bytes for the main
    // menu to unpack before it can show its first frame.
    return img.convertToFormat(QImage::Format_Grayscale8);
}

// ============================================================== digit rain

struct RainColumn {
    bool active = false;
    int speed = 1;   // rows per frame
    int period = 10; // rows until the pattern repeats
    int offset = 0;  // head row in frame 0
    int trail = 6;   // rows behind the head that are lit
    int bright = 2;  // of those, how many still glow bright
};

// The digits stand still; only the lit stretch moves. Each cell changes when
// the head reaches it, when the glow leaves it, when it dims and when it goes
// dark, so a frame differs from the last in a few cells per stream rather
// than along every trail: the console repaints little per frame.
std::vector<QImage> paintDigitRain(const Fonts& fonts)
{
    constexpr int kW = 400, kH = 240, kFrames = 10, kCellW = 12, kCellH = 16;
    // Whole cells only: 33 columns take 396 of the 400 pixels, and the spare four are split by the
    // offset of 2 when drawing. The 15 rows fill the height exactly.
    constexpr int kCols = kW / kCellW, kRows = kH / kCellH;
    Rng rng(5101);
    // A column only loops seamlessly if its heads travel a whole period in
    // the ten frames, so the period follows from the speed.
    std::vector<RainColumn> columns(kCols);
    for (RainColumn& col : columns) {
        // The draws are made for idle columns as well, so changing the share of active ones leaves
        // the speeds and offsets of the others as they were.
        col.active = rng.uniform() < 0.62f;
        const int pick = rng.below(20);
        col.speed = pick < 8 ? 1 : pick < 17 ? 2 : 3;
        col.period = col.speed * kFrames;
        // The argument of below() stays positive: periods of 10, 20 and 30 give 3, 9 and 10.
        // Trails are thus 4 to 6, 4 to 12 or 4 to 13 rows long, and a dark stretch remains before
        // the next head.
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
        // Both factors rise at one side and fall at the other, the second ramp having its edges in
        // reverse. In the middle the result is 1 - 0.58 = 0.42, and far outside it is 1.
        const float inX = smoothstep(26.f, 50.f, x) * smoothstep(374.f, 350.f, x);
        const float inY = smoothstep(70.f, 90.f, y) * smoothstep(190.f, 170.f, y);
        return 1.f - 0.58f * inX * inY;
    };

    std::vector<QImage> frames;
    for (int f = 0; f < kFrames; ++f) {
        QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::black);
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(font);
        for (int cx = 0; cx < kCols; ++cx) {
            const RainColumn& col = columns[size_t(cx)];
            if (!col.active)
                continue;
            // After ten frames the head has moved by speed * 10 rows, a whole period, so the frame
            // after the last equals the first.
            const int headRow = (col.offset + col.speed * f) % col.period;
            for (int r = 0; r < kRows; ++r) {
                // Counts rows behind the nearest head below or at this row. The remainder of a
                // negative number is negative in C++, hence the second step: head 2, row 5 and
                // period 10 give -3, then 7. Columns with a period of 10 can show two heads in 15
                // rows.
                const int behind = ((headRow - r) % col.period + col.period) % col.period;
                if (behind >= col.trail)
                    continue;
                const QRectF cell(2 + cx * kCellW, r * kCellH, kCellW, kCellH);
                // A cell that only touches the field is left out whole, so no digit is cut in half
                // at its edge.
                if (cell.intersects(controls))
                    continue;
                const float dim = calm(float(cell.center().x()), float(cell.center().y()));
                // Each cell keeps its digit and its own shade of green; only
                // the head's digit flickers.
                const bool head = behind == 0;
                // Only the head's hash takes the frame number. All other cells pass a constant, so
                // a digit stays the same from frame to frame while the light moves over it.
                const uint32_t pick = head ? hashCell(cx, r, f + 7, 5103) : hashCell(cx, r, 0, 5104);
                const float shade = 0.82f + 0.18f * float(hashCell(cx, r, 1, 5105) % 1000u) / 999.f;
                const float level = head ? 1.f : (behind < col.bright ? 0.95f : 0.5f) * shade;
                // Red and blue fall with the third and second power of the level while green falls
                // evenly, so dimmer digits turn to a purer green.
                Vec3 colour = head ? Vec3{0.78f, 1.f, 0.82f}
                                   : Vec3{0.3f * level * level * level, level, 0.42f * level * level};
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

// ================================================================ fireball

std::vector<QImage> paintFireball()
{
    constexpr int kW = 71, kH = 100, kFrames = 17;
    constexpr float kBaseY = 72.f;
    Rng rng(6101);
    struct Ember {
        float angle, speed;
    };
    std::vector<Ember> embers;
    for (int i = 0; i < 10; ++i)
        embers.push_back({rng.uniform(0.f, 2.f * kPi), rng.uniform(10.f, 46.f)});

    std::vector<QImage> frames;
    for (int f = 0; f < kFrames; ++f) {
        // Runs from 0 in the first frame to 1 in the last, which is why it divides by one less
        // than the number of frames.
        const float t = float(f) / (kFrames - 1);
        // Grows fast and then slows down: from 7 pixels at the start to about 33.5 at the end.
        // Meanwhile the centre climbs 30 pixels.
        const float radius = 7.f + 27.f * (1.f - std::exp(-t * 4.f));
        const float cx = kW * 0.5f, cy = kBaseY - 30.f * t;  // hot gas rises
        const float heat = std::exp(-t * 2.1f);
        // At the last frame this is about 0.07, so no pixel gets an alpha above 19. That is below
        // kGifAlphaCut, and the animation ends on an empty frame.
        const float fade = 1.f - smoothstep(0.5f, 1.1f, t);
        QImage img = blankImage(kW, kH);
        for (int y = 0; y < kH; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < kW; ++x) {
                const float dx = (x + 0.5f - cx) / radius;
                const float dy = (y + 0.5f - cy) / (radius * (1.f + 0.25f * t));
                const float d = std::sqrt(dx * dx + dy * dy);
                // Loses nothing: the noise can shift d by at most 0.375, so the body ends before
                // 1.02 + 0.375 = 1.395. The test saves the noise for pixels outside.
                if (d > 1.6f)
                    continue;
                // Time moves the pattern upwards through y and also runs through the third
                // dimension, so the flames change their shape as they rise instead of sliding past
                // unchanged.
                const Vec3 q{(x + 0.5f) * 0.11f, (y + 0.5f) * 0.11f + t * 1.6f, t * 1.8f};
                const float n = fbm(q, 6102, 4);
                const float body = 1.f - smoothstep(0.62f, 1.02f, d + (n - 0.5f) * 0.75f);
                if (body <= 0.f)
                    continue;
                const float temp = clamp01(heat * (1.2f - 0.7f * d) * (0.55f + 0.9f * n));
                Vec3 c;
                // Neighbouring ranges meet in the same colour at 0.75, 0.45 and 0.2, so the ramp
                // from smoke to white heat has no steps. Each difference is divided by the width
                // of its range to give 0 to 1.
                if (temp > 0.75f)
                    c = mix(rgb(0xffd24a), rgb(0xfffbe8), (temp - 0.75f) / 0.25f);
                else if (temp > 0.45f)
                    c = mix(rgb(0xff7a18), rgb(0xffd24a), (temp - 0.45f) / 0.3f);
                else if (temp > 0.2f)
                    c = mix(rgb(0xa8200c), rgb(0xff7a18), (temp - 0.2f) / 0.25f);
                else
                    c = mix(rgb(0x4a403a), rgb(0xa8200c), temp / 0.2f);
                // Cooling smoke is thinner than flame.
                const float density = body * fade * mixf(0.65f, 1.f, smoothstep(0.1f, 0.35f, temp));
                line[x] = packPremultiplied(c * density, density);
            }
        }
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        if (f <= 1) {
            // The first flash outshines everything.
            const qreal r = 16.0 + 9.0 * f;
            QRadialGradient flash(QPointF(cx, cy), r);
            for (int i = 0; i <= 6; ++i) {
                const qreal k = i / 6.0, fall = std::exp(-k * k * 3.0) * (1.0 - k * k);
                flash.setColorAt(k, QColor(255, int(250 - 90 * k), int(225 - 200 * k), int((255 - 60 * f) * fall)));
            }
            p.setBrush(flash);
            p.drawEllipse(QPointF(cx, cy), r, r);
        }
        if (f >= 1 && t < 0.55f) {
            // Embers thrown out of the blast, arcing down as they cool.
            const float life = 1.f - t / 0.55f;
            for (const Ember& e : embers) {
                // The root of the time makes the embers quick at first and slower later, while the
                // fall grows with the square. They start from the fixed base and do not rise with
                // the ball.
                const float travel = e.speed * std::sqrt(t) + 4.f;
                const QPointF at(cx + std::cos(e.angle) * travel,
                                 kBaseY + std::sin(e.angle) * travel * 0.9f + 26.f * t * t);
                QRadialGradient g(at, 1.9);
                g.setColorAt(0, QColor(255, 244, 200, int(255 * life)));
                g.setColorAt(0.5, QColor(255, 170, 60, int(170 * life)));
                g.setColorAt(1, QColor(255, 120, 30, 0));
                p.setBrush(g);
                p.drawEllipse(at, 1.9, 1.9);
            }
        }
        p.end();
        frames.push_back(img);
    }
    return frames;
}

// ================================================================ cockpit
//
// The cockpit picture lies 28 px left of and 27 px above the window's
// client area; all geometry below is in client coordinates so that it can
// be checked directly against the widgets that sit on top of it.

constexpr int kCockpitW = 1138, kCockpitH = 642;
// Adding this to a client position gives the image position: client 0, 0 is pixel 28, 27. The sky
// is computed in image pixels and subtracts it; the rest is painted through a translated painter.
constexpr QPoint kCockpitShift{28, 27};

// Dark recesses under the game's read-outs.
const QRectF kClusterScreen(456, 166, 316, 336);
// Overlaps the cluster screen, which reaches to x = 772. The two are joined into one outline
// before they are drawn.
const QRectF kClusterTab(736, 284, 146, 32);
const QRectF kTimeScreen(208, 270, 242, 164);
const QRectF kMessageStrip(2, 532, 420, 44);
// Not a recess: the sky uses it to dim the stars behind the text.
const QRectF kHeadline(227, 120, 360, 60);

// A parabola with its top at x = 501, where y is -40. At both ends of the glass, 495 to either
// side, it has come down by 73.5 to 33.5.
float roofLine(float x) { return -40.f + 0.0003f * sq(x - 501.f); }

QPainterPath canopyGlass()
{
    QPainterPath glass;
    glass.moveTo(6, 280);
    for (int x = 6; x < 996; x += 10)
        glass.lineTo(x, roofLine(float(x)));
    // The loop stops at 986, so the right end is added by hand at exactly 996.
    glass.lineTo(996, roofLine(996.f));
    glass.lineTo(996, 280);
    glass.closeSubpath();
    QPainterPath struts;
    // The struts reach beyond the glass above and below, so that taking them away cuts it cleanly
    // into three panes without thin leftovers at the edges.
    struts.addPolygon(QPolygonF{{163, 290}, {193, 290}, {216, -80}, {186, -80}});
    struts.closeSubpath();
    struts.addPolygon(QPolygonF{{809, 290}, {839, 290}, {816, -80}, {786, -80}});
    struts.closeSubpath();
    return glass.subtracted(struts);
}

QPainterPath consoleTop()
{
    // Left open on purpose: it is stroked on its own as the lit edge of the console, and
    // consoleShape closes it into the area to fill. Both ends lie outside the picture.
    QPainterPath top;
    top.moveTo(-40, 256);
    top.lineTo(384, 256);
    top.cubicTo(420, 256, 412, 160, 448, 160);
    top.lineTo(780, 160);
    top.cubicTo(816, 160, 808, 256, 844, 256);
    top.lineTo(1120, 256);
    return top;
}

QPainterPath consoleShape()
{
    QPainterPath shape = consoleTop();
    shape.lineTo(1120, 640);
    shape.lineTo(-40, 640);
    shape.closeSubpath();
    return shape;
}

// Sky behind the canopy: deep blue gradient, a faint band of nebula,
// stars, and the night side of a planet with a thin sunlit crescent in
// the lower right pane.
QImage paintSky()
{
    constexpr int kRows = 320;  // everything lower is hidden by the console
    // Light is collected as floating-point colour, because stars, nebula and halo add up. It is
    // cut to 0 to 1 only when the image is written at the end.
    std::vector<Vec3> sky(size_t(kCockpitW) * kRows);
    auto at = [&](int x, int y) -> Vec3& { return sky[size_t(y) * kCockpitW + size_t(x)]; };

    // The nebula varies slowly, so a quarter-resolution grid is plenty.
    constexpr int kStep = 8;
    // Two extra points leave room for the neighbour to the right and below: column 1137 falls into
    // cell 142 and reads 143, the last of 144.
    const int gw = kCockpitW / kStep + 2, gh = kRows / kStep + 2;
    std::vector<float> cloud(size_t(gw * gh)), dust(size_t(gw * gh));
    for (int gy = 0; gy < gh; ++gy) {
        for (int gx = 0; gx < gw; ++gx) {
            const Vec3 q{gx * kStep / 150.f, gy * kStep / 150.f, 0.3f};
            cloud[size_t(gy * gw + gx)] = fbm(q, 7101, 5);
            dust[size_t(gy * gw + gx)] = fbm(q * 2.2f, 7102, 4);
        }
    }
    auto grid = [&](const std::vector<float>& g, float fx, float fy) {
        const int ix = int(fx), iy = int(fy);
        const float tx = fx - ix, ty = fy - iy;
        const float a = mixf(g[size_t(iy * gw + ix)], g[size_t(iy * gw + ix + 1)], tx);
        const float b = mixf(g[size_t((iy + 1) * gw + ix)], g[size_t((iy + 1) * gw + ix + 1)], tx);
        return mixf(a, b, ty);
    };
    auto bandWeight = [](float cx, float cy) {
        // The band runs along a slightly sloping line. 0.994 is 1 / sqrt(1 + 0.11 * 0.11) and
        // turns the vertical distance from that line into the one at right angles to it.
        const float across = (cy - (-8.f + 0.11f * cx)) * 0.994f;
        return std::exp(-sq(across / 62.f));
    };
    for (int y = 0; y < kRows; ++y) {
        const float cy = float(y - kCockpitShift.y());
        const Vec3 base = mix(rgb(0x03040c), rgb(0x070b1c), clamp01((cy + 27.f) / 290.f));
        for (int x = 0; x < kCockpitW; ++x) {
            const float cx = float(x - kCockpitShift.x());
            const float band = bandWeight(cx, cy);
            const float neb = band * smoothstep(0.35f, 0.75f, grid(cloud, x / float(kStep), y / float(kStep)));
            const float lane = smoothstep(0.5f, 0.7f, grid(dust, x / float(kStep), y / float(kStep)));
            // Dust dims the glow by up to 70 percent. It acts on the nebula only, not on the base
            // colour, so a lane is no darker than the empty sky.
            const float glow = neb * (1.f - 0.7f * lane);
            at(x, y) = base + mix(rgb(0x0e1a3a), rgb(0x2a1640), clamp01(cx / 900.f)) * (glow * 1.7f);
        }
    }

    Rng rng(7103);
    auto splat = [&](float sx, float sy, float sigma, Vec3 colour) {
        // Three sigma away the spot has faded to about one percent. The bounds are tested for each
        // pixel, so a star may sit on the border and is simply cut there.
        const int r = int(std::ceil(sigma * 3.f));
        for (int y = int(sy) - r; y <= int(sy) + r; ++y) {
            for (int x = int(sx) - r; x <= int(sx) + r; ++x) {
                if (x < 0 || y < 0 || x >= kCockpitW || y >= kRows)
                    continue;
                const float d2 = sq(x + 0.5f - sx) + sq(y + 0.5f - sy);
                at(x, y) = at(x, y) + colour * std::exp(-d2 / (2.f * sigma * sigma));
            }
        }
    };
    const Vec3 tints[] = {{0.78f, 0.86f, 1.f}, {1.f, 1.f, 1.f}, {1.f, 0.93f, 0.8f}, {1.f, 0.82f, 0.7f}};
    for (int i = 0; i < 1500; ++i) {
        const float sx = rng.uniform(0.f, float(kCockpitW)), sy = rng.uniform(0.f, float(kRows));
        const float cx = sx - kCockpitShift.x(), cy = sy - kCockpitShift.y();
        // Stars crowd into the nebula band.
        if (rng.uniform() > 0.35f + 0.65f * bandWeight(cx, cy))
            continue;
        // The fifth power leaves most stars faint: a draw of 0.5 gives about 0.09.
        float b = 0.06f + 0.94f * std::pow(rng.uniform(), 5.f);
        // Behind the headline no star exceeds 0.4, which also rules out the spikes, as they need
        // more than 0.7.
        if (kHeadline.adjusted(-12, -12, 12, 12).contains(QPointF(cx, cy)))
            b *= 0.4f;
        const Vec3 tint = tints[rng.below(4)];
        splat(sx, sy, 0.5f + 0.35f * b, tint * (b * 1.3f));
        if (b > 0.7f) {
            // Diffraction spikes on the few bright ones.
            for (int k = 2; k < 10; ++k) {
                const float s = b * 0.35f * sq(1.f - k / 10.f);
                splat(sx + k, sy, 0.45f, tint * s);
                splat(sx - k, sy, 0.45f, tint * s);
                splat(sx, sy + k, 0.45f, tint * s);
                splat(sx, sy - k, 0.45f, tint * s);
            }
        }
    }

    // The planet: its sun is behind it, so only the rim facing up and left
    // is lit and the disc itself stays dark.
    const float pcx = 1100.f, pcy = 900.f, pr = 800.f;
    // The negative z puts the sun behind the planet. In the middle of the disc the normal points
    // towards the viewer and thus away from the light.
    const Vec3 light = normalize(Vec3{-0.3f, 0.45f, -1.1f});
    // Left of the tower's right shoulder and below the console top it is
    // hidden anyway, so those pixels are not worth the noise.
    for (int y = 0; y < kRows && y - kCockpitShift.y() < 262; ++y) {
        const float cy = y + 0.5f - kCockpitShift.y();
        for (int x = 760 + kCockpitShift.x(); x < kCockpitW; ++x) {
            const float cx = x + 0.5f - kCockpitShift.x();
            // dy is turned to point upwards. The centre lies far below the picture, so only the
            // upper left arc of the planet comes into view, and d cannot be zero.
            const float dx = cx - pcx, dy = pcy - cy;
            const float d = std::hypot(dx, dy);
            if (d > pr + 40.f)
                continue;
            const Vec3 limb = normalize(Vec3{dx, dy, 0.f});
            const float limbLit = smoothstep(-0.1f, 0.5f, dot(limb, light));
            Vec3& px = at(x, y);
            // The glow falls to a third every 7 pixels. At the cut of 40 pixels about 0.3 percent
            // is left, too little to show an edge.
            const float halo = std::exp(-std::max(d - pr, 0.f) / 7.f) * limbLit;
            px = px + Vec3{0.3f, 0.55f, 1.f} * (0.75f * halo);
            const float cover = clamp01(pr - d + 0.5f);
            if (cover <= 0.f)
                continue;
            Vec3 n{dx / pr, dy / pr, 0.f};
            n.z = std::sqrt(std::max(0.f, 1.f - n.x * n.x - n.y * n.y));
            // Turns only the point at which the clouds are read. Light and rim keep using n, so
            // the pattern can be turned without moving the sun.
            const Vec3 q = Mat3::rotX(0.9f).apply(n);
            const float clouds = smoothstep(0.48f, 0.72f, fbm(Vec3{q.x * 26.f, q.y * 60.f, q.z * 26.f}, 7104, 5));
            const Vec3 albedo = mix(rgb(0x123a7a), rgb(0xc8d4e8), clouds);
            const float ndl = dot(n, light);
            const float day = smoothstep(-0.06f, 0.28f, ndl);
            Vec3 c = albedo * (day * (0.15f + 0.9f * std::max(ndl, 0.f))) + Vec3{0.004f, 0.006f, 0.014f};
            const float rim = std::pow(1.f - n.z, 8.f) * limbLit;
            c = c + Vec3{0.35f, 0.62f, 1.f} * (0.9f * rim);
            // Covers the stars and the nebula behind the planet, which is why the planet comes
            // last. The halo was added before and remains outside the edge.
            px = px * (1.f - cover) + c * cover;
        }
    }

    QImage img(kCockpitW, kCockpitH, QImage::Format_ARGB32_Premultiplied);
    // Rows from 320 on stay black. They begin at client row 293, below the console's top edge, and
    // are painted over by it.
    img.fill(Qt::black);
    for (int y = 0; y < kRows; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kCockpitW; ++x)
            line[x] = packPremultiplied(at(x, y), 1.f);
    }
    return img;
}

void drawScrew(QPainter& p, QPointF c, qreal r, qreal slotDeg)
{
    QRadialGradient g(c + QPointF(-r * 0.4, -r * 0.4), r * 1.6);
    g.setColorAt(0, QColor(0x8a, 0x93, 0xa1));
    g.setColorAt(1, QColor(0x2a, 0x2f, 0x37));
    p.setPen(QPen(QColor(0x0b, 0x0d, 0x11), 1));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    const qreal a = slotDeg * M_PI / 180.0;
    const QPointF d(std::cos(a) * r * 0.7, std::sin(a) * r * 0.7);
    p.setPen(QPen(QColor(0x14, 0x17, 0x1c), 1.3));
    p.drawLine(c - d, c + d);
}

void drawGroove(QPainter& p, QPointF a, QPointF b)
{
    p.setPen(QPen(QColor(0x0a, 0x0c, 0x10), 1.5));
    p.drawLine(a, b);
    p.setPen(QPen(QColor(0x3c, 0x44, 0x52), 1));
    // The light line, one pixel to the right and a little lower, is the lit far edge that makes
    // the dark line look cut in.
    p.drawLine(a + QPointF(1, 1.2), b + QPointF(1, 1.2));
}

// A recessed display: shadow under the top edge, light on the lower lip.
void drawRecess(QPainter& p, const QPainterPath& shape)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x4c, 0x56, 0x66), 2));
    // The lower lip is painted first and slightly shifted. The recess then covers all of it but a
    // thin line at the bottom and right.
    p.drawPath(shape.translated(0.8, 1.2));
    const QRectF box = shape.boundingRect();
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(0x0b, 0x0f, 0x16));
    g.setColorAt(1, QColor(0x06, 0x08, 0x0c));
    p.setPen(QPen(QColor(0x05, 0x06, 0x08), 1.5));
    p.setBrush(g);
    p.drawPath(shape);
    // The shape minus a shifted copy of itself leaves a strip along the top and left edges: the
    // shadow of the frame falling into the recess.
    p.fillPath(shape.subtracted(shape.translated(2.5, 3.5)), QColor(0, 0, 0, 150));
    // A hint of glass catching the window light.
    QLinearGradient sheen(box.topLeft(), QPointF(box.left(), box.top() + box.height() * 0.4));
    sheen.setColorAt(0, QColor(120, 150, 200, 10));
    sheen.setColorAt(1, QColor(120, 150, 200, 0));
    p.fillPath(shape, sheen);
    p.restore();
}

void drawLamp(QPainter& p, QPointF c, qreal r, QColor colour, bool on)
{
    p.setPen(Qt::NoPen);
    // The halo reaches 4.5 radii and goes under the lamp itself. Between frames the changed pixels
    // therefore extend well beyond the lamp's own circle.
    if (on) {
        QRadialGradient halo(c, r * 4.5);
        QColor h = colour;
        h.setAlpha(90);
        halo.setColorAt(0, h);
        h.setAlpha(0);
        halo.setColorAt(1, h);
        p.setBrush(halo);
        p.drawEllipse(c, r * 4.5, r * 4.5);
    }
    QRadialGradient dome(c + QPointF(-r * 0.3, -r * 0.3), r * 1.3);
    if (on) {
        dome.setColorAt(0, QColor(255, 255, 255));
        dome.setColorAt(0.35, colour.lighter(130));
        dome.setColorAt(1, colour.darker(130));
    } else {
        // darker(300) divides the brightness by three, so an unlit lamp still shows a trace of its
        // colour and can be told from its neighbours.
        dome.setColorAt(0, colour.darker(300));
        dome.setColorAt(1, colour.darker(700));
    }
    p.setPen(QPen(QColor(0x08, 0x09, 0x0c), 1.2));
    p.setBrush(dome);
    p.drawEllipse(c, r, r);
    if (!on) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.3, r * 0.3);
    }
}

void drawToggle(QPainter& p, QPointF c, bool up)
{
    p.setPen(QPen(QColor(0x0a, 0x0c, 0x10), 1));
    QLinearGradient plate(c.x(), c.y() - 13, c.x(), c.y() + 13);
    plate.setColorAt(0, QColor(0x30, 0x36, 0x41));
    plate.setColorAt(1, QColor(0x1a, 0x1e, 0x25));
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(c.x() - 8, c.y() - 13, 16, 26), 3, 3);
    p.setBrush(QColor(0x0c, 0x0e, 0x12));
    p.drawEllipse(c, 4, 4);
    // y points down, so the lever is up at -10.
    const QPointF tip = c + QPointF(0, up ? -10 : 10);
    p.setPen(QPen(QColor(0xb4, 0xbc, 0xc8), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, tip);
    QRadialGradient knob(tip + QPointF(-1, -1), 4);
    knob.setColorAt(0, QColor(0xf0, 0xf2, 0xf6));
    knob.setColorAt(1, QColor(0x70, 0x78, 0x86));
    p.setPen(QPen(QColor(0x14, 0x17, 0x1c), 0.8));
    p.setBrush(knob);
    p.drawEllipse(tip, 3.2, 3.2);
}

void drawKey(QPainter& p, const QRectF& r, QColor lamp, bool on)
{
    p.setPen(QPen(QColor(0x08, 0x0a, 0x0d), 1.2));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x3e, 0x46, 0x53));
    g.setColorAt(1, QColor(0x22, 0x27, 0x2f));
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    const QRectF bar(r.left() + 6, r.top() + 5, r.width() - 12, 4);
    if (on) {
        QRadialGradient halo(bar.center(), r.width() * 0.6);
        QColor h = lamp;
        h.setAlpha(70);
        halo.setColorAt(0, h);
        h.setAlpha(0);
        halo.setColorAt(1, h);
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(bar.center(), r.width() * 0.6, r.width() * 0.6);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(on ? lamp.lighter(120) : lamp.darker(450));
    p.drawRoundedRect(bar, 1.5, 1.5);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    p.drawLine(QPointF(r.left() + 4, r.bottom() - 4), QPointF(r.right() - 4, r.bottom() - 4));
}

void drawMiniGauge(QPainter& p, QPointF c, qreal r, qreal value, QColor needle)
{
    QRadialGradient bezel(c + QPointF(-r * 0.3, -r * 0.4), r * 1.4);
    bezel.setColorAt(0, QColor(0x5a, 0x63, 0x72));
    bezel.setColorAt(1, QColor(0x16, 0x19, 0x1f));
    p.setPen(QPen(QColor(0x07, 0x08, 0x0b), 1.2));
    p.setBrush(bezel);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(0x07, 0x09, 0x0d));
    p.drawEllipse(c, r - 4, r - 4);
    for (int i = 0; i <= 10; ++i) {
        // The scale spans 270 degrees, from the lower left over the top to the lower right, in ten
        // steps of 27. Every fifth mark is longer and brighter.
        const qreal a = (135 + i * 27) * M_PI / 180.0;
        const QPointF d(std::cos(a), std::sin(a));
        p.setPen(QPen(QColor(220, 228, 240, i % 5 ? 110 : 190), i % 5 ? 1 : 1.6));
        p.drawLine(c + d * (r - 7), c + d * (r - (i % 5 ? 11 : 13)));
    }
    p.setPen(QPen(QColor(0xd0, 0x40, 0x30, 200), 2.2, Qt::SolidLine, Qt::FlatCap));
    // drawArc counts in sixteenths of a degree and anticlockwise, unlike the marks. From -45 over
    // 40 degrees it covers the last part of the scale, values from about 0.85 to 1.
    p.drawArc(QRectF(c.x() - r + 8.5, c.y() - r + 8.5, 2 * r - 17, 2 * r - 17), -45 * 16, 40 * 16);
    // Same start and span as the marks, so 0.62 points to 135 + 167.4 = 302.4 degrees. The value
    // is not limited and has to lie within 0 to 1.
    const qreal a = (135 + value * 270) * M_PI / 180.0;
    p.setPen(QPen(needle, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * (r - 9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x40, 0x4a));
    p.drawEllipse(c, 3.5, 3.5);
}

void drawScope(QPainter& p, QPointF c, qreal r, qreal sweepDeg)
{
    QRadialGradient bezel(c + QPointF(-r * 0.3, -r * 0.4), r * 1.3);
    bezel.setColorAt(0, QColor(0x55, 0x5e, 0x6c));
    bezel.setColorAt(1, QColor(0x14, 0x17, 0x1c));
    p.setPen(QPen(QColor(0x06, 0x07, 0x09), 1.2));
    p.setBrush(bezel);
    p.drawEllipse(c, r + 6, r + 6);
    QRadialGradient face(c, r);
    face.setColorAt(0, QColor(0x06, 0x1a, 0x12));
    face.setColorAt(1, QColor(0x02, 0x08, 0x06));
    p.setBrush(face);
    p.drawEllipse(c, r, r);

    QPainterPath disc;
    disc.addEllipse(c, r, r);
    p.save();
    // Holds the lines of the cross and the blips within the round screen; the screws are drawn
    // after it is lifted, as they sit on the bezel.
    p.setClipPath(disc);
    // Phosphor trail behind the beam.
    QConicalGradient trail(c, -sweepDeg);
    trail.setColorAt(0.0, QColor(80, 255, 140, 110));
    trail.setColorAt(0.16, QColor(80, 255, 140, 0));
    trail.setColorAt(1.0, QColor(80, 255, 140, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(trail);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(80, 220, 130, 55), 1));
    for (qreal k : {0.33, 0.66})
        p.drawEllipse(c, r * k, r * k);
    p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
    p.drawLine(c - QPointF(0, r), c + QPointF(0, r));
    const qreal a = -sweepDeg * M_PI / 180.0;
    p.setPen(QPen(QColor(140, 255, 180, 170), 1.4));
    p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * r);
    // Blips glow brighter the more recently the beam passed them.
    const std::array<std::pair<qreal, qreal>, 3> blips{{{40, 0.55}, {160, 0.8}, {275, 0.35}}};
    for (const auto& [deg, dist] : blips) {
        // Degrees the beam has turned since it passed the blip. The 720 keeps the number positive
        // before the remainder is taken. With the beam at 125 and a blip at 40 it is 85, which
        // gives an opacity of 60 + 190 * 0.575 = 169.
        const qreal since = std::fmod(sweepDeg - deg + 720.0, 360.0);
        const int alpha = int(60 + 190 * std::max(0.0, 1.0 - since / 200.0));
        const qreal ba = -deg * M_PI / 180.0;
        const QPointF at = c + QPointF(std::cos(ba), std::sin(ba)) * (r * dist);
        QRadialGradient g(at, 4);
        g.setColorAt(0, QColor(170, 255, 190, alpha));
        g.setColorAt(1, QColor(80, 255, 140, 0));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawEllipse(at, 4, 4);
    }
    p.restore();
    for (int i = 0; i < 4; ++i) {
        const qreal sa = (45 + 90 * i) * M_PI / 180.0;
        drawScrew(p, c + QPointF(std::cos(sa), std::sin(sa)) * (r + 3), 2.2, 30 + 50 * i);
    }
}

void drawVent(QPainter& p, const QRectF& area, int slotCount)
{
    const qreal pitch = area.height() / slotCount;
    for (int i = 0; i < slotCount; ++i) {
        const QRectF slot(area.left(), area.top() + i * pitch + pitch * 0.25, area.width(), pitch * 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3a, 0x42, 0x4f, 160));
        // The lighter copy goes first and a little lower, so that just its lower edge shows below
        // the dark slot.
        p.drawRoundedRect(slot.translated(0, 1.2), slot.height() / 2, slot.height() / 2);
        p.setBrush(QColor(0x05, 0x06, 0x08));
        p.drawRoundedRect(slot, slot.height() / 2, slot.height() / 2);
    }
}

void paintCockpitStatic(QPainter& p)
{
    // Everything here is the same in all frames and is painted once. It expects a painter already
    // moved by kCockpitShift, since all positions are in client coordinates.
    const QPainterPath glass = canopyGlass();
    QPainterPath everything;
    everything.addRect(-40, -40, kCockpitW + 40, kCockpitH + 40);
    const QPainterPath frame = everything.subtracted(glass);

    // Faint reflections on the side panes only, away from the headline.
    p.save();
    p.setClipPath(glass);
    for (const auto& band : {std::array<QPointF, 4>{{{20, 250}, {70, 250}, {180, 20}, {150, 20}}},
                             std::array<QPointF, 4>{{{860, 250}, {900, 250}, {990, 60}, {970, 60}}}}) {
        QPainterPath sheen;
        sheen.addPolygon(QPolygonF{band[0], band[1], band[2], band[3]});
        p.fillPath(sheen, QColor(170, 200, 255, 9));
    }
    p.restore();

    // Canopy frame.
    p.save();
    // A pen draws to both sides of the outline. The clip keeps the part on the frame, and the dark
    // stroke further down, clipped to the glass, supplies a shadow on the inner side.
    p.setClipPath(frame);
    QLinearGradient metal(0, -27, 0, 280);
    metal.setColorAt(0, QColor(0x12, 0x15, 0x1b));
    metal.setColorAt(1, QColor(0x22, 0x27, 0x30));
    p.fillRect(QRectF(-40, -40, kCockpitW + 40, kCockpitH + 40), metal);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x2a, 0x31, 0x3c), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(glass);
    p.setPen(QPen(QColor(0x45, 0x4e, 0x5d), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(glass);
    p.restore();
    p.save();
    p.setClipPath(glass);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x02, 0x03, 0x04), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(glass);
    p.restore();
    // Rivets down the struts.
    for (const auto& [bottom, top] : {std::pair<QPointF, QPointF>{{178, 290}, {201, -80}},
                                      std::pair<QPointF, QPointF>{{824, 290}, {801, -80}}}) {
        for (qreal y = 10; y < 250; y += 34) {
            // Finds the middle of the slanting strut at height y: for y = 10, t is 280 / 370 =
            // 0.757 and x is 178 + 23 * 0.757, about 195.4.
            const qreal t = (bottom.y() - y) / (bottom.y() - top.y());
            const QPointF at(bottom.x() + (top.x() - bottom.x()) * t, y);
            drawScrew(p, at, 2.6, 45);
        }
    }

    // Console body.
    const QPainterPath console = consoleShape();
    // The console is painted after the canopy because the glass reaches down to 280 while the
    // console starts at 256 and has to cover its lower edge.
    QLinearGradient body(0, 160, 0, 605);
    body.setColorAt(0.0, QColor(0x2e, 0x35, 0x41));
    body.setColorAt(0.25, QColor(0x25, 0x2b, 0x35));
    body.setColorAt(1.0, QColor(0x13, 0x16, 0x1c));
    p.fillPath(console, body);
    // Window light falls mostly on the middle of the console.
    QRadialGradient wash(QPointF(500, 180), 520);
    wash.setColorAt(0, QColor(140, 170, 220, 18));
    wash.setColorAt(1, QColor(140, 170, 220, 0));
    p.fillPath(console, wash);
    // Glare shield lip with a lit top edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x10, 0x13, 0x18), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(consoleTop().translated(0, 2));
    p.setPen(QPen(QColor(0x6c, 0x78, 0x8a), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(consoleTop().translated(0, -2));

    // Panel seams.
    drawGroove(p, {-30, 268}, {392, 268});
    drawGroove(p, {836, 268}, {1110, 268});
    drawGroove(p, {-30, 524}, {1110, 524});
    drawGroove(p, {203, 268}, {203, 524});
    drawGroove(p, {454, 506}, {454, 524});
    drawGroove(p, {790, 268}, {790, 524});
    drawGroove(p, {432, 524}, {432, 620});

    // Read-out recesses.
    QPainterPath cluster;
    cluster.addRoundedRect(kClusterScreen, 9, 9);
    QPainterPath tab;
    tab.addRoundedRect(kClusterTab, 6, 6);
    // Joined into one shape, so no lip or shadow runs across the place where screen and tab meet.
    drawRecess(p, cluster.united(tab));
    QPainterPath timeScreen;
    timeScreen.addRoundedRect(kTimeScreen, 9, 9);
    drawRecess(p, timeScreen);
    QPainterPath strip;
    strip.addRoundedRect(kMessageStrip, 7, 7);
    drawRecess(p, strip);

    // Left side panel.
    for (int i = 0; i < 4; ++i)
        drawToggle(p, QPointF(32 + 40 * i, 318), i != 2);
    drawVent(p, QRectF(22, 464, 164, 46), 5);

    // Right side panel: toggles beside the label tab.
    drawToggle(p, QPointF(918, 300), true);
    drawToggle(p, QPointF(952, 300), false);
    drawVent(p, QRectF(812, 488, 130, 26), 3);

    // Screws at the plate corners.
    for (const QPointF& s : {QPointF(10, 278), QPointF(194, 278), QPointF(10, 514), QPointF(194, 514),
                             QPointF(800, 278), QPointF(992, 278), QPointF(800, 514), QPointF(992, 514),
                             QPointF(212, 514), QPointF(444, 514), QPointF(442, 536), QPointF(442, 570),
                             QPointF(992, 536), QPointF(992, 570), QPointF(464, 514), QPointF(780, 514)})
        drawScrew(p, s, 3.6, 20 + 37 * s.x());
}

// A light's blink pattern: bit n set means lit in frame n.  Frame 0 is the
// one the game shows, so the patterns keep it pleasantly mixed.
struct Indicator {
    QColor colour;
    unsigned litFrames;
    // Bit 0 is the first frame: 0b0101 is lit in frames 0 and 2. Frames run from 0 to 3 here; a
    // shift by the width of the type or more would be undefined.
    bool litIn(int frame) const { return (litFrames >> frame) & 1u; }
};

void drawAnnunciator(QPainter& p, const QRectF& r, QColor colour, bool on)
{
    p.setPen(QPen(QColor(0x06, 0x07, 0x09), 1.2));
    p.setBrush(QColor(0x0c, 0x0e, 0x12));
    p.drawRoundedRect(r, 3, 3);
    const QRectF glassRect = r.adjusted(2.5, 2.5, -2.5, -2.5);
    QRadialGradient glow(glassRect.center(), glassRect.width() * 0.62);
    // An unlit tile keeps a weak tint of its colour and a fainter reflection, so it reads as a
    // dark lamp and not as an empty frame.
    glow.setColorAt(0, on ? colour.lighter(115) : colour.darker(560));
    glow.setColorAt(1, on ? colour.darker(230) : colour.darker(900));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRoundedRect(glassRect, 1.5, 1.5);
    p.setBrush(QColor(255, 255, 255, on ? 50 : 14));
    p.drawRoundedRect(QRectF(glassRect.left() + 1, glassRect.top() + 1, glassRect.width() - 2, 2.5), 1, 1);
}

void paintCockpitLights(QPainter& p, int frame)
{
    // Whatever differs between cockpit frames has to be drawn in this function. writeGif patches
    // one rectangle around all differences, so a single new lamp in a far corner would enlarge
    // each later frame.
    const QColor green(0x3c, 0xf0, 0x64), amber(0xff, 0xb0, 0x28), red(0xff, 0x40, 0x30),
        cyan(0x40, 0xd8, 0xff), blue(0x50, 0x80, 0xff);

    // Above the switch bank, and in a column beside the scope.
    const std::array<Indicator, 4> bank{{{green, 0b1111}, {amber, 0b0101}, {green, 0b1111}, {red, 0b1000}}};
    for (size_t i = 0; i < bank.size(); ++i)
        drawLamp(p, QPointF(32 + 40 * int(i), 290), 4, bank[i].colour, bank[i].litIn(frame));
    const std::array<Indicator, 6> column{
        {{cyan, 0b1111}, {green, 0b0011}, {amber, 0b1001}, {green, 0b1111}, {red, 0b0100}, {blue, 0b0111}}};
    for (size_t i = 0; i < column.size(); ++i)
        drawLamp(p, QPointF(978, 356 + 24 * int(i)), 4, column[i].colour, column[i].litIn(frame));

    const std::array<Indicator, 5> keys{
        {{green, 0b1111}, {green, 0b0110}, {amber, 0b0001}, {cyan, 0b1111}, {red, 0b0000}}};
    for (size_t i = 0; i < keys.size(); ++i)
        drawKey(p, QRectF(218 + 46 * int(i), 452, 38, 28), keys[i].colour, keys[i].litIn(frame));

    const std::array<Indicator, 9> tiles{{{green, 0b1111},
                                          {amber, 0b0000},
                                          {green, 0b1010},
                                          {cyan, 0b1111},
                                          {amber, 0b0011},
                                          {green, 0b1111},
                                          {red, 0b0000},
                                          {blue, 0b1100},
                                          {green, 0b0101}}};
    for (size_t i = 0; i < tiles.size(); ++i)
        drawAnnunciator(p, QRectF(470 + 56 * int(i), 543, 44, 16), tiles[i].colour, tiles[i].litIn(frame));

    // One small deflection per frame, applied to the two needles in opposite directions: the first
    // shows 0.62, 0.64, 0.605 and 0.63. The table has four entries, so frame must stay below 4.
    const std::array<qreal, 4> swing{0.0, 0.02, -0.015, 0.01};
    drawMiniGauge(p, QPointF(60, 405), 36, 0.62 + swing[size_t(frame)], QColor(0xff, 0x9a, 0x3c));
    drawMiniGauge(p, QPointF(146, 405), 36, 0.3 - swing[size_t(frame)], QColor(0x7c, 0xe0, 0xff));
    // The beam advances a quarter turn per frame, so four frames bring it back to its start and
    // the loop closes.
    drawScope(p, QPointF(890, 412), 54, 35 + 90 * frame);
}

std::vector<QImage> paintCockpit()
{
    QImage base = paintSky();
    {
        // The painter lives in its own block, so it has finished before the image is copied for
        // the frames.
        QPainter p(&base);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(kCockpitShift);
        paintCockpitStatic(p);
    }
    // Darken the corners a little so the eye settles on the middle.
    QImage vignette = blankImage(kCockpitW, kCockpitH);
    {
        QPainter p(&vignette);
        QRadialGradient g(QPointF(501, 290) + kCockpitShift, 720);
        // Clear out to 0.55 * 720 = 396 pixels from the middle, then darker up to an opacity of
        // 120 at 720.
        g.setColorAt(0.55, QColor(0, 0, 0, 0));
        g.setColorAt(1.0, QColor(0, 0, 0, 120));
        p.fillRect(vignette.rect(), g);
    }
    std::vector<QImage> frames;
    for (int f = 0; f < 4; ++f) {
        // All frames start from the same finished picture. Their unchanged parts are equal bit for
        // bit, which the search for the changed rectangle depends on.
        QImage img = base.copy();
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(kCockpitShift);
        paintCockpitLights(p, f);
        // The vignette was made in image coordinates, so the shift must be undone first. It is
        // laid on last and darkens the lamps near the edge too.
        p.resetTransform();
        p.drawImage(0, 0, vignette);
        p.end();
        frames.push_back(img);
    }
    return frames;
}

// ================================================================ driver

// The pictures do not depend on each other, so they are painted side by
// side; the first failure is reported once all workers are done.
void runInParallel(const std::vector<std::function<void()>>& jobs)
{
    // Each increment hands out one index, so a job is taken by exactly one worker and a free
    // worker picks up the next in the list.
    std::atomic<size_t> next{0};
    // One place per job: workers write to different elements, so no lock is needed. The joins
    // below make the entries visible to this thread.
    std::vector<std::exception_ptr> errors(jobs.size());
    auto worker = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (...) {
                // An exception that left a thread's function would end the program. It is kept
                // instead, and the worker goes on with the next job.
                errors[i] = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0 when it does not know, hence the lower bound of 1.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> helpers;
    // Starts at 1 because the calling thread works as well. On a single core no helper is created.
    for (unsigned i = 1; i < count; ++i)
        helpers.emplace_back(worker);
    worker();
    for (std::thread& t : helpers)
        t.join();
    // Runs only after all joins, as the workers refer to local variables of this function. The
    // error reported is the first in job order, which need not be the first in time; further ones
    // are dropped.
    for (const std::exception_ptr& e : errors) {
        if (e)
            std::rethrow_exception(e);
    }
}

void generateAll(const QString& dir, const std::vector<int>& iconSizes)
{
    // Loaded here, before any worker starts, so that the threads only read the names and a missing
    // font stops the run before a picture is painted.
    const Fonts fonts{loadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
                      loadFont("/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf")};
    // The returned job keeps a reference to dir, which belongs to the caller, and a pointer to a
    // name that is a string literal. Both outlive the jobs, since runInParallel waits for them.
    auto gif = [&dir](const char* name, std::vector<QImage> (*paint)(), GifOptions opt) {
        return [&dir, name, paint, opt] { writeGif(dir + QLatin1Char('/') + QLatin1String(name), paint(), opt); };
    };
    auto png = [&dir](const char* name, QImage (*paint)()) {
        return [&dir, name, paint] { savePng(paint(), dir, name); };
    };

    GifOptions cockpit;
    // Half a second per frame, so the lamps blink slowly and the four frames take two seconds.
    cockpit.delayCs = 50;
    cockpit.dither = true;
    GifOptions fire;
    // 17 frames of 0.06 seconds last about one second.
    fire.delayCs = 6;
    fire.loops = 1000;
    // Makes each frame be written whole and cleared afterwards; patching would leave old smoke
    // behind wherever the new frame has holes.
    fire.transparent = true;
    GifOptions rain;
    // Five frames a second: every frame the console shows costs a repaint and
    // a round trip to the display, and at ten the rain alone cost an idle game
    // as much as all its timers together.
    rain.delayCs = 20;

    // Slowest first, so that the workers finish at about the same time.
    std::vector<std::function<void()>> jobs = {
        gif("cockpit.gif", paintCockpit, cockpit),
        [&] { writeGif(dir + QStringLiteral("/digitrain.gif"), paintDigitRain(fonts), rain); },
        [&] { savePixels(paintStarfield(), dir, "starfield.pixels"); },
        png("Merkur.png", paintMercury),
        png("Mars.png", paintMars),
        png("Mond.png", paintMoon),
        gif("fireball.gif", paintFireball, fire),
        png("186f.png", paintKepler186f),
        png("452b.png", paintKepler452b),
        png("Europa.png", paintEuropa),
        png("Venus.png", paintVenus),
        png("planet.png", paintRingedPlanet),
        [&] { savePixels(paintEmblem(fonts), dir, "emblem.pixels"); },
        // The window's own icon, small: it is set before the first frame,
        // and at 256 px it alone would hold a quarter megabyte of pixels.
        [&] { savePixels(paintIcon(64), dir, "windowicon.pixels"); },
        [&] { savePixels(paintLogo(fonts), dir, "logo.pixels"); },
    };
    // The size is captured by value, because the loop variable is gone by the time the job runs.
    for (const int size : iconSizes)
        jobs.emplace_back([&dir, size] { savePng(paintIcon(size), dir, ("icon-" + std::to_string(size) + ".png").c_str()); });
    runInParallel(jobs);
}

}  // namespace

int main(int argc, char** argv)
{
    // The icon sizes come from the build, which installs each one.
    std::vector<int> iconSizes;
    for (int i = 2; i < argc; ++i)
        iconSizes.push_back(std::atoi(argv[i]));
    // atoi returns 0 for text that is no number, so such an argument fails the lower limit. An
    // empty list passes: the icon sizes are optional.
    const bool sizesValid = std::all_of(iconSizes.begin(), iconSizes.end(), [](int size) { return size >= 8 && size <= 1024; });
    // Nothing has been created at this point, so a wrong call leaves no files. It returns 2, while
    // a failure during the work returns 1.
    if (argc < 2 || !sizesValid) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [ICON_SIZE...]\n", argc > 0 ? argv[0] : "picturegen");
        return 2;
    }
    // Read before QGuiApplication gets a chance to eat Qt-looking options.
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // Lettering needs a QGuiApplication; offscreen means no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to exist before generateAll loads the fonts, and the platform must be set before it is
    // constructed.
    QGuiApplication app(argc, argv);
    try {
        // mkpath also succeeds for a directory that already exists, so repeated runs write over
        // their own output.
        if (!QDir().mkpath(dir))
            throw std::runtime_error("cannot create directory " + dir.toStdString());
        generateAll(dir, iconSizes);
    } catch (const std::exception& e) {
        // Errors from the worker threads arrive here too, since runInParallel throws them again on
        // this thread.
        std::fprintf(stderr, "picturegen: %s\n", e.what());
        return 1;
    }
    return 0;
}

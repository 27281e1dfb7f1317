/*
 * Writes a list of frames as a looping GIF through giflib. One palette is built from all frames
 * and stored as the global colour map that the images share. Transparent animations go out as
 * whole frames, each cleared after showing; opaque ones as a full first frame followed by patches
 * of one fixed rectangle. The writer puts out the header on construction, takes the frames in
 * order and must be finished explicitly, since only then are errors on closing reported. Failed
 * giflib calls there surface as std::runtime_error.
 */
#include "Gif.h"

#include "Quantise.h"

#include <QFile>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace picturegen {

namespace {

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
        gif_.reset(EGifOpenFileName(path_.c_str(), false, &err));
        if (!gif_)
            throw std::runtime_error("cannot create " + path_ + ": " + GifErrorString(err));
        // The extensions below need GIF89a, and the version has to be chosen before the screen
        // descriptor, which writes the header.
        EGifSetGifVersion(gif_.get(), true);

        // Entries past the palette's end stay black. The map keeps its full 256 entries because
        // giflib wants a power of two.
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
        // giflib has made its own copy by now; freeing ours before the check keeps a throw from
        // leaking it.
        GifFreeMapObject(map);
        check(rc, "screen descriptor");

        static const char netscape[] = "NETSCAPE2.0";
        // The loop count is stored low byte first: 300 becomes 44, 1. Zero means endless looping.
        const GifByteType loopBlock[3] = {1, GifByteType(loops & 0xFF), GifByteType((loops >> 8) & 0xFF)};
        check(EGifPutExtensionLeader(gif_.get(), APPLICATION_EXT_FUNC_CODE), "loop extension");
        check(EGifPutExtensionBlock(gif_.get(), 11, netscape), "loop extension");
        check(EGifPutExtensionBlock(gif_.get(), 3, loopBlock), "loop extension");
        check(EGifPutExtensionTrailer(gif_.get()), "loop extension");
    }

    // The pixels are palette indices for the area alone, row by row without padding. The control
    // block goes out first because it applies to the image that follows it.
    void addFrame(const std::vector<uint8_t>& pixels, const QRect& area, int delayCs, int disposal)
    {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = disposal;
        gcb.UserInputFlag = false;
        gcb.DelayTime = delayCs;
        gcb.TransparentColor = transparent_ >= 0 ? transparent_ : NO_TRANSPARENT_COLOR;
        GifByteType ext[4];
        const size_t len = EGifGCBToExtension(&gcb, ext);
        check(EGifPutExtension(gif_.get(), GRAPHICS_EXT_FUNC_CODE, int(len), ext), "frame timing");
        check(EGifPutImageDesc(gif_.get(), area.left(), area.top(), area.width(), area.height(), false, nullptr),
              "image descriptor");
        std::vector<GifPixelType> row(size_t(area.width()));
        for (int y = 0; y < area.height(); ++y) {
            // EGifPutLine takes a writable row, while pixels is const.
            std::copy_n(pixels.begin() + long(y) * area.width(), area.width(), row.begin());
            check(EGifPutLine(gif_.get(), row.data(), area.width()), "pixel data");
        }
    }

    // Closing flushes the last LZW block, so its result matters; the
    // destructor only cleans up after an earlier failure.
    void finish()
    {
        int err = 0;
        // release() gives up ownership first, so the destructor does not close the handle a second
        // time, even when this throws.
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
        if (rc != GIF_OK)
            throw std::runtime_error("cannot write " + std::string(what) + " of " + path_ + ": "
                                     + GifErrorString(gif_->Error));
    }

    std::unique_ptr<GifFileType, Closer> gif_;
    std::string path_;
    int transparent_;
};

}  // namespace

// Needs at least one frame, and all must have the size of the first, which sets the canvas and the
// bounds of the comparison below.
void writeGif(const QString& path, const std::vector<QImage>& frames, const GifOptions& opt)
{
    const Palette pal = buildPalette(frames, opt.transparent);
    ColourMatcher matcher(pal);
    const QImage& first = frames.front();
    GifWriter gif(path, first.width(), first.height(), pal, opt.loops);

    if (opt.transparent) {
        for (const QImage& f : frames)
            gif.addFrame(indexPixels(f, f.rect(), pal, matcher, opt.dither), f.rect(), opt.delayCs, DISPOSE_BACKGROUND);
    } else {
        // Opaque animations keep the previous frame and only patch the
        // part that ever changes, which keeps big pictures small.
        const int w = first.width(), h = first.height();
        int left = w, right = -1, top = h, bottom = -1;
        // Comparing with the first frame, not the previous one, makes the rectangle cover each
        // pixel that ever differs from it, so a pixel that returns to its first value is redrawn
        // too.
        for (size_t i = 1; i < frames.size(); ++i) {
            for (int y = 0; y < h; ++y) {
                const QRgb* a = reinterpret_cast<const QRgb*>(first.constScanLine(y));
                const QRgb* b = reinterpret_cast<const QRgb*>(frames[i].constScanLine(y));
                for (int x = 0; x < w; ++x) {
                    if (a[x] != b[x]) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
                }
            }
        }
        // Both corners are inclusive: 10 to 12 is three pixels wide. If nothing differs, a single
        // pixel is still written so that each frame keeps its delay.
        const QRect changed = right < 0 ? QRect(0, 0, 1, 1) : QRect(QPoint(left, top), QPoint(right, bottom));
        gif.addFrame(indexPixels(first, first.rect(), pal, matcher, opt.dither), first.rect(), opt.delayCs,
                     DISPOSE_DO_NOT);
        for (size_t i = 1; i < frames.size(); ++i)
            gif.addFrame(indexPixels(frames[i], changed, pal, matcher, opt.dither), changed, opt.delayCs,
                         DISPOSE_DO_NOT);
    }
    gif.finish();
}

}  // namespace picturegen

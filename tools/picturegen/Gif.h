// Animations written through giflib, which Qt cannot write.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace picturegen {

struct GifOptions {
    int delayCs = 10;
    int loops = 0;             // 0 repeats forever
    bool transparent = false;  // frames are cleared to background after showing
    bool dither = false;
};

// Writes the frames, all of one size, as one animation sharing one palette.
void writeGif(const QString& path, const std::vector<QImage>& frames, const GifOptions& opt);

}  // namespace picturegen

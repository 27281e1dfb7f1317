// The font system made ready on a thread of its own while the program does
// what needs no text: fontconfig reads its configuration while the
// application connects to the display, and Qt lists the installed faces
// while the windows are built.
#pragma once

#include <memory>

namespace vcl {

class FontWarmUp {
public:
    // First thing in main, before the QApplication and anything else that
    // touches the locale or the environment.
    FontWarmUp();
    // Waits for what is still under way.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Right after the QApplication is made, before any window.
    void applicationMade();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace vcl

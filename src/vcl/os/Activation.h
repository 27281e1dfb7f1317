// Bringing a window to the front on a desktop that first asks for proof that
// the user wants it: a Wayland compositor takes an xdg-activation token only
// when it names an input event it recognises.
//
// Qt 6.4 names the user's last input, which after a click is the button's
// release. Mutter recognises only the serial of the press that began the
// pointer's grab, and leaves the window where it was. This asks for the token
// itself, naming the press.
#pragma once

class QWindow;

namespace vcl {

class Activation {
public:
    // Asks the compositor to bring `window` (shown already) to the front and
    // give it the keyboard, on the strength of the pointer button press that
    // led here: the last input the application saw, made on one of its
    // windows, which the pointer has not left. Returns false where that does
    // not apply, and the caller asks Qt instead: not Wayland (X11, Windows,
    // offscreen), no xdg-activation, a key as the last input, no press yet.
    // The first call on Wayland starts watching the pointer; call it before
    // the first click can matter (showing the first window does).
    static bool byLastPress(QWindow* window);
};

}  // namespace vcl

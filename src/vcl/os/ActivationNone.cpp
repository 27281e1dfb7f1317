#include "Activation.h"

namespace vcl {

// X11 and Windows take Qt's own request: their window systems ask for no
// proof of the user's input.
bool Activation::byLastPress(QWindow*)
{
    return false;
}

}  // namespace vcl

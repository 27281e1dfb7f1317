#include "Activation.h"

#include "Module.h"

#include <QGuiApplication>

namespace vcl {

bool Activation::byLastPress(QWindow* window)
{
    // Only a Wayland compositor asks for proof, and only there is its client
    // library in the process already: the module comes in on the first call.
    using Activate = bool (*)(QWindow*);
    static const Activate activate = []() -> Activate {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            return nullptr;
        static QLibrary module;
        return reinterpret_cast<Activate>(
            resolveModule(module, QStringLiteral("kraterfahrt-activation"), "kraterfahrt_activate_by_last_press"));
    }();
    return activate && activate(window);
}

}  // namespace vcl

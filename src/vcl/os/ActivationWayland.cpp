// The Wayland side of Activation::byLastPress, in a module of its own
// (kraterfahrt-activation) so that the Wayland client library is not loaded
// where no compositor asks for proof (os/Activation.h).
#include "xdg-activation-v1-client-protocol.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

namespace vcl {

namespace {

QPlatformNativeInterface* native()
{
    return QGuiApplication::platformNativeInterface();
}

wl_surface* surfaceOf(QWindow* window)
{
    if (!window || !window->handle())
        return nullptr;
    return static_cast<wl_surface*>(native()->nativeResourceForWindow("surface", window));
}

// Our own view of the seat's pointer, beside Qt's: Qt keeps only the serial
// of the last input event, and by the time a click's handler runs, that is
// the release. Every proxy lives on Qt's default queue, so Qt's own dispatch
// on the GUI thread delivers the compositor's events here as they come.
class PressWatch {
public:
    static PressWatch* instance()
    {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            return nullptr;
        static PressWatch* watch = new PressWatch;
        return watch->m_display ? watch : nullptr;
    }

    bool activate(QWindow* window)
    {
        if (!m_activation || !m_seat || !m_press.surface || m_press.surface != m_under)
            return false;
        // Only a click: after a key, Qt names the key, which compositors take.
        const auto lastInput = static_cast<uint32_t>(quintptr(native()->nativeResourceForIntegration("serial")));
        if (lastInput != m_press.serial && lastInput != m_lastButtonSerial)
            return false;
        // The pointer may still name a surface that Qt has since destroyed.
        const QWindowList windows = QGuiApplication::topLevelWindows();
        if (std::none_of(windows.begin(), windows.end(),
                         [this](QWindow* w) { return w->isVisible() && surfaceOf(w) == m_press.surface; }))
            return false;
        if (!surfaceOf(window))
            return false;

        auto* request = new TokenRequest{this, window, xdg_activation_v1_get_activation_token(m_activation)};
        xdg_activation_token_v1_add_listener(request->token, &tokenListener, request);
        xdg_activation_token_v1_set_serial(request->token, m_press.serial, m_seat);
        xdg_activation_token_v1_set_surface(request->token, m_press.surface);
        xdg_activation_token_v1_commit(request->token);
        wl_display_flush(m_display);
        return true;
    }

private:
    struct Press {
        uint32_t serial = 0;
        wl_surface* surface = nullptr;
    };
    struct TokenRequest {
        PressWatch* watch;
        QPointer<QWindow> window;
        xdg_activation_token_v1* token;
    };

    PressWatch()
    {
        m_display = static_cast<wl_display*>(native()->nativeResourceForIntegration("wl_display"));
        if (!m_display)
            return;
        // Qt's Wayland plugin asks to activate the focus window again each
        // time the focus moves to another object, even within the active
        // window: two token and activate requests after every change of
        // focus, naming whatever input came last (compositors refuse them,
        // or mark the window), and a click that focuses a button asks to
        // activate its window while the click's own handler brings another
        // to the front. The window system's focus needs no echo; that
        // functor is the only connection of this signal to the application
        // object itself.
        QObject::disconnect(qApp, SIGNAL(focusObjectChanged(QObject*)), qApp, nullptr);
        m_registry = wl_display_get_registry(m_display);
        wl_registry_add_listener(m_registry, &registryListener, this);
        wl_display_flush(m_display);
    }

    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
    {
        auto* self = static_cast<PressWatch*>(data);
        if (!self->m_seat && std::strcmp(interface, wl_seat_interface.name) == 0) {
            self->m_seat =
                static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, std::min(version, 5u)));
            wl_seat_add_listener(self->m_seat, &seatListener, self);
        } else if (!self->m_activation && std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
            self->m_activation =
                static_cast<xdg_activation_v1*>(wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
        }
    }
    static void globalRemove(void*, wl_registry*, uint32_t) {}

    static void capabilities(void* data, wl_seat* seat, uint32_t capabilities)
    {
        auto* self = static_cast<PressWatch*>(data);
        const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
        if (pointer && !self->m_pointer) {
            self->m_pointer = wl_seat_get_pointer(seat);
            wl_pointer_add_listener(self->m_pointer, &pointerListener, self);
        } else if (!pointer && self->m_pointer) {
            if (wl_pointer_get_version(self->m_pointer) >= WL_POINTER_RELEASE_SINCE_VERSION)
                wl_pointer_release(self->m_pointer);
            else
                wl_pointer_destroy(self->m_pointer);
            self->m_pointer = nullptr;
            self->m_under = nullptr;
            self->m_press = {};
        }
    }
    static void seatName(void*, wl_seat*, const char*) {}

    static void enter(void* data, wl_pointer*, uint32_t, wl_surface* surface, wl_fixed_t, wl_fixed_t)
    {
        static_cast<PressWatch*>(data)->m_under = surface;
    }
    static void leave(void* data, wl_pointer*, uint32_t, wl_surface*)
    {
        static_cast<PressWatch*>(data)->m_under = nullptr;
    }
    static void button(void* data, wl_pointer*, uint32_t serial, uint32_t, uint32_t, uint32_t state)
    {
        auto* self = static_cast<PressWatch*>(data);
        self->m_lastButtonSerial = serial;
        // Every press counts: the compositor keeps a release to itself when
        // a press begins a move of the window, so that counting buttons held
        // would go wrong. (With two buttons held, Mutter keeps the first
        // press's serial and refuses the token.)
        if (state == WL_POINTER_BUTTON_STATE_PRESSED)
            self->m_press = {serial, self->m_under};
    }
    static void motion(void*, wl_pointer*, uint32_t, wl_fixed_t, wl_fixed_t) {}
    static void axis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}
    static void frame(void*, wl_pointer*) {}
    static void axisSource(void*, wl_pointer*, uint32_t) {}
    static void axisStop(void*, wl_pointer*, uint32_t, uint32_t) {}
    static void axisDiscrete(void*, wl_pointer*, uint32_t, int32_t) {}
    static void axisValue120(void*, wl_pointer*, uint32_t, int32_t) {}

    static void tokenDone(void* data, xdg_activation_token_v1* token, const char* text)
    {
        auto* request = static_cast<TokenRequest*>(data);
        // The window may have gone again while the compositor answered.
        if (request->window && request->window->isVisible())
            if (wl_surface* surface = surfaceOf(request->window))
                xdg_activation_v1_activate(request->watch->m_activation, text, surface);
        xdg_activation_token_v1_destroy(token);
        delete request;
    }

    static constexpr wl_registry_listener registryListener{global, globalRemove};
    static constexpr wl_seat_listener seatListener{capabilities, seatName};
    static constexpr wl_pointer_listener pointerListener{enter, leave,      motion,   button,       axis,
                                                         frame, axisSource, axisStop, axisDiscrete, axisValue120};
    static constexpr xdg_activation_token_v1_listener tokenListener{tokenDone};

    wl_display* m_display = nullptr;
    wl_registry* m_registry = nullptr;
    wl_seat* m_seat = nullptr;
    wl_pointer* m_pointer = nullptr;
    xdg_activation_v1* m_activation = nullptr;
    wl_surface* m_under = nullptr;
    Press m_press;
    uint32_t m_lastButtonSerial = 0;
};

}  // namespace

}  // namespace vcl

// The module's one entry point: Activation::byLastPress on Wayland.
extern "C" Q_DECL_EXPORT bool kraterfahrt_activate_by_last_press(QWindow* window)
{
    vcl::PressWatch* watch = vcl::PressWatch::instance();
    return watch && watch->activate(window);
}

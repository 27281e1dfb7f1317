#include "SessionBus.h"

#if KRATERFAHRT_HAVE_DBUS
#include <QCoreApplication>
#include <QDBusConnection>

#include <thread>
#endif

namespace vcl {

#if KRATERFAHRT_HAVE_DBUS
namespace {

std::thread g_opening;

void finishOpening()
{
    if (g_opening.joinable())
        g_opening.join();
}

}  // namespace
#endif

void openSessionBusAhead()
{
#if KRATERFAHRT_HAVE_DBUS
    if (g_opening.joinable())
        return;
    g_opening = std::thread([] { QDBusConnection::sessionBus(); });
    // Before the application object goes, with whatever the bus left.
    qAddPostRoutine(finishOpening);
#endif
}

}  // namespace vcl

#include "SessionBus.h"

#if KRATERFAHRT_HAVE_DBUS
#include <QCoreApplication>
#include <QDBusConnection>

#include <thread>
#endif

namespace vcl {

#if KRATERFAHRT_HAVE_DBUS
namespace {

// A program that ends without its application object (Qt calls exit() when
// the display goes away) runs this destructor with the thread unjoined,
// which would abort the program; it is left to end with the process then.
struct Oeffnen {
    std::thread thread;
    ~Oeffnen()
    {
        if (thread.joinable())
            thread.detach();
    }
};
Oeffnen g_opening;

void finishOpening()
{
    if (g_opening.thread.joinable())
        g_opening.thread.join();
}

}  // namespace
#endif

void openSessionBusAhead()
{
#if KRATERFAHRT_HAVE_DBUS
    if (g_opening.thread.joinable())
        return;
    g_opening.thread = std::thread([] { QDBusConnection::sessionBus(); });
    // Before the application object goes, with whatever the bus left.
    qAddPostRoutine(finishOpening);
#endif
}

}  // namespace vcl

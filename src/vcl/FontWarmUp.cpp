#include "FontWarmUp.h"

#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <thread>

#if KRATERFAHRT_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>
#endif

namespace vcl {

struct FontWarmUp::Private {
    std::thread thread;
};

namespace {

#if KRATERFAHRT_HAVE_FONTCONFIG
// Runs `work` on its own thread, which yields its processor to any other
// that wants it: the thread that waits on the display and builds the
// windows comes first.
std::thread inTheBackground(void (*work)())
{
    return std::thread([work] {
        const sched_param lowest{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &lowest);
        work();
    });
}

// The variables in which a desktop hands a program it starts the token of
// its start-up notice; the connection to the display takes them out.
bool startupNotice(const char* entry)
{
    for (const char* name : {"DESKTOP_STARTUP_ID=", "XDG_ACTIVATION_TOKEN="})
        if (std::strncmp(entry, name, std::strlen(name)) == 0)
            return true;
    return false;
}

// Moves them to the end of the environment: taking out the last variable
// moves no other one.
void startupNoticesLast()
{
    char** end = environ;
    while (end && *end)
        ++end;
    std::stable_partition(environ, end, [](const char* entry) { return !startupNotice(entry); });
}
#endif

}  // namespace

FontWarmUp::FontWarmUp() : d(std::make_unique<Private>())
{
#if KRATERFAHRT_HAVE_FONTCONFIG
    // fontconfig's set-up is the largest part of showing the first text and
    // needs no display. It reads the locale and the environment meanwhile,
    // both of which the QApplication constructor writes: it sets the locale
    // the environment names, which is set here first so that the second
    // time changes nothing; and the connection to the display takes out the
    // start-up notice, which then lies last.
    std::setlocale(LC_ALL, "");
    startupNoticesLast();
    d->thread = inTheBackground([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp()
{
    if (d->thread.joinable())
        d->thread.join();
}

void FontWarmUp::applicationMade()
{
#if KRATERFAHRT_HAVE_FONTCONFIG
    // Begun by both threads at once, fontconfig's set-up would be done twice.
    d->thread.join();
    // Registered before the list is made and before any text asks for them.
    registerOwnFaces();
    // Qt lists the installed faces at the first text that needs a face, and
    // its font database is safe to fill from any thread: meanwhile the
    // windows are built.
    d->thread = inTheBackground([] { QFontDatabase::families(); });
#endif
}

}  // namespace vcl

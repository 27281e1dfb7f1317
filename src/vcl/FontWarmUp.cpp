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
#include <sched.h>
#include <unistd.h>
#endif

namespace vcl {

struct FontWarmUp::Private {
    std::thread thread;
};

namespace {

#if KRATERFAHRT_HAVE_FONTCONFIG
// Runs `work` on a thread of its own, kept off the processor the calling
// thread runs on: started beside it, the new thread shared its processor
// and slowed the connection to the display by more than the work saved.
std::thread beside(void (*work)())
{
    cpu_set_t others;
    const bool elsewhere = sched_getaffinity(0, sizeof others, &others) == 0;
    const int here = sched_getcpu();
    if (elsewhere && here >= 0)
        CPU_CLR(here, &others);
    return std::thread([work, others, elsewhere] {
        if (elsewhere && CPU_COUNT(&others) > 0)
            sched_setaffinity(0, sizeof others, &others);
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
    d->thread = beside([] { FcInit(); });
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
    d->thread = beside([] { QFontDatabase::families(); });
#endif
}

}  // namespace vcl

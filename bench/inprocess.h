// Shared pieces of the in-process benchmarks: the game's real windows on a
// real display.
#pragma once

#include "benchsupport.h"
#include "testsupport.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace bench {

// The game's three windows, created in the order and way the program does.
using GameWindows = testsupport::GameWindows;

// Figures taken on the offscreen platform say nothing about a real display,
// so a run anywhere else stops before it measures.
inline void requireXcb()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "needs the xcb platform (run under xvfb-run), got %s\n",
                     qPrintable(QGuiApplication::platformName()));
        std::exit(2);
    }
}

}  // namespace bench

// Shared pieces of the in-process benchmarks.
#pragma once

#include "testsupport.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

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

// Nearest-rank percentile, p in [0, 100].
inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

inline int intArgument(int argc, char* argv[], int index, int fallback)
{
    if (argc <= index)
        return fallback;
    const int value = std::atoi(argv[index]);
    return value > 0 ? value : fallback;
}

}  // namespace bench

// The flight recorder's memory for a 10-minute flight (6000 steps of 0.1 s),
// as the allocator counts it, and for a flight of any length; and the time
// one recorded step takes.
#include "Flugschreiber.h"

#include <chrono>
#include <cstdio>
#include <malloc.h>

namespace {

std::size_t inUse()
{
    // Large blocks come straight from mmap and are counted apart.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::size_t record(std::size_t steps)
{
    const std::size_t before = inUse();
    auto* schreiber = new Flugschreiber;
    for (std::size_t i = 0; i < steps; ++i)
        schreiber->schritt({0.1 * double(i + 1), 50000 - double(i), 1000, 10000, 1.62, 20, i % 7 == 0, i > 3000, false,
                            i + 1 == steps});
    const std::size_t used = inUse() - before;
    delete schreiber;
    return used;
}

}  // namespace

int main()
{
    constexpr std::size_t goal = 1024 * 1024;
    const std::size_t tenMinutes = record(6000);
    const std::size_t anyLength = record(10 * Flugschreiber::maxPunkte);

    Flugschreiber schreiber;
    constexpr int steps = 200000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i)
        schreiber.schritt({0.1 * i, 1000, 10, 100, 1.62, 5, i % 3 == 0, false, false, false});
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / steps;

    const bool pass = tenMinutes < goal && anyLength < goal;
    std::printf("bench_record: 10-minute flight %zu KiB, any length at most %zu KiB (goal < 1024 KiB) %s\n",
                tenMinutes / 1024, anyLength / 1024, pass ? "PASS" : "FAIL");
    std::printf("bench_record: %.0f ns a recorded step (a step lasts 100 ms)\n", ns);
    return pass ? 0 : 1;
}

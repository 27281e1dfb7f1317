// The time it takes to make ten years of daily challenges, each proven
// landable by its test flight, and the slowest single day: a challenge is
// made when the player opens it, so one day must cost no more than a blink.
//   bench_challenge [days=3650]
#include "Tagesaufgabe.h"
#include "benchsupport.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int tage = bench::intArgument(argc, argv, 1, 3650);
    constexpr double ziel = 10;  // s for all of them
    const QDate erster(2026, 1, 1);
    std::vector<double> ms;
    ms.reserve(std::size_t(tage));
    std::size_t schritte = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < tage; ++i) {
        const auto vorher = std::chrono::steady_clock::now();
        schritte += tagesaufgabe(erster.addDays(i)).beweis.size();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - vorher).count());
    }
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bool pass = sekunden < ziel;
    std::printf("bench_challenge: %d daily challenges made and proven landable in %.2f s (goal < %.0f s) %s\n", tage,
                sekunden, ziel, pass ? "PASS" : "FAIL");
    std::printf("bench_challenge: a day %.2f ms median, %.2f ms at the 99th percentile, %.2f ms at most; %zu steps "
                "of proof a day\n",
                bench::median(ms), bench::percentile(ms, 99), bench::percentile(ms, 100), schritte / std::size_t(tage));
    return pass ? 0 : 1;
}

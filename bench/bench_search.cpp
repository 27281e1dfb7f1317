// What the search finds on each body from the free flight's start, and how
// long it takes: the shortest safe flight (the game's limit: any inputs,
// touchdown at 15 m/s at most), the least fuel of any safe landing, and the
// pilot's own flight (one change a step, 3 m/s at most) beside them, with
// the pilot's share of the shortest time. The pilot plans before a
// demonstration starts, so its plan must come within a blink.
//   bench_search [rounds=3]
#include "Flugplan.h"
#include "Katalog.h"
#include "Pilot.h"
#include "benchsupport.h"

#include <chrono>
#include <cstdio>

namespace {

template <class F>
double millisekunden(int runden, F&& f)
{
    std::vector<double> ms;
    for (int i = 0; i < runden; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return bench::median(ms);
}

}  // namespace

int main(int argc, char* argv[])
{
    const int runden = bench::intArgument(argc, argv, 1, 3);
    constexpr double zielPlan = 500;    // ms for the pilot's plan on any body
    constexpr double zielSuche = 5000;  // ms for all the search's figures
    constexpr double zielAnteil = 1.05;
    double suche = 0, langsamsterPlan = 0, groessterAnteil = 0;
    std::printf("bench_search: body: shortest safe flight | least fuel of any safe landing | pilot: time, fuel, "
                "touchdown | search ms (shortest + least fuel), pilot's plan ms\n");
    for (const Himmelskoerper& k : katalog()) {
        lander::Zustand start;
        start.g = k.g;
        start.startwerteLaden();
        const pilot::Auftrag frei{lander::freierFlug, lander::sichereGeschwindigkeit, k.fallschirmKnopf, false};
        pilot::Flug kurz, spar, flug;
        const double msKurz = millisekunden(runden, [&] { kurz = pilot::planen(start, {}, frei, pilot::Ziel::Zeit); });
        const double msSpar =
            millisekunden(runden, [&] { spar = pilot::planen(start, {}, frei, pilot::Ziel::Treibstoff); });
        const double msPlan =
            millisekunden(runden, [&] { flug = pilot::fliegen(start, lander::freierFlug, k.fallschirmKnopf); });
        suche += msKurz + msSpar;
        langsamsterPlan = std::max(langsamsterPlan, msPlan);
        const double anteil = flug.ende.zeit / kurz.ende.zeit;
        groessterAnteil = std::max(groessterAnteil, anteil);
        std::printf("bench_search: %-11s %6.1f s %5.0f l | %6.0f l in %6.1f s | pilot %6.1f s %5.0f l %4.2f m/s "
                    "(%5.1f %% of the shortest) | %5.0f + %5.0f ms, %5.0f ms\n",
                    k.name.toUtf8().constData(), kurz.ende.zeit, kurz.verbraucht(start), spar.verbraucht(start),
                    spar.ende.zeit, flug.ende.zeit, flug.verbraucht(start), flug.ende.velocity, 100 * anteil, msKurz,
                    msSpar, msPlan);
        if (!kurz.sicher || !spar.sicher || !flug.sicher)
            std::printf("bench_search: %s: a flight is not safe FAIL\n", k.name.toUtf8().constData());
    }
    const bool pass = suche < zielSuche && langsamsterPlan < zielPlan && groessterAnteil <= zielAnteil;
    std::printf("bench_search: all figures searched in %.0f ms (goal < %.0f ms), the slowest plan %.0f ms (goal < "
                "%.0f ms), the pilot at most %.1f %% of the shortest time (goal <= %.0f %%) %s\n",
                suche, zielSuche, langsamsterPlan, zielPlan, 100 * groessterAnteil, 100 * zielAnteil,
                pass ? "PASS" : "FAIL");
    return pass ? 0 : 1;
}

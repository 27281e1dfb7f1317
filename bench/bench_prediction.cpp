// What the training's prediction costs: it flies the rest of the descent
// headless after every step, so its slowest case, the longest descent there
// is (under the parachute from high up), must take a small part of the
// 100 ms a step lasts.
#include "Lander.h"
#include "benchsupport.h"

#include <chrono>
#include <cstdio>

namespace {

double millisekunden(const lander::Zustand& z, lander::Steuer steuer, const lander::Regeln& regeln, int runden)
{
    std::vector<double> ms;
    volatile double summe = 0;
    for (int i = 0; i < runden; ++i) {
        const auto start = std::chrono::steady_clock::now();
        summe = summe + lander::aufsetzenBei(z, steuer, regeln).value_or(0);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return bench::median(ms);
}

}  // namespace

int main(int argc, char* argv[])
{
    const int runden = bench::intArgument(argc, argv, 1, 200);
    constexpr double ziel = 10;  // ms, a tenth of a step
    lander::Regeln uebung;
    uebung.tankUnbegrenzt = true;

    // Mars, slowed below 100 m/s high up, the parachute out: nearly an
    // hour of descent to fly through.
    lander::Zustand schirm;
    schirm.g = 3.69;
    schirm.startwerteLaden(uebung);
    schirm.velocity = 99;
    schirm.fallschirm = true;
    const double amSchirm = millisekunden(schirm, {}, uebung, runden);

    lander::Zustand fall;
    fall.g = 1.62;
    fall.startwerteLaden(uebung);
    const double imFall = millisekunden(fall, {}, uebung, runden);

    const bool pass = amSchirm < ziel;
    std::printf("bench_prediction: %.3f ms under the parachute from 50 km (goal < %.0f ms) %s\n", amSchirm, ziel,
                pass ? "PASS" : "FAIL");
    std::printf("bench_prediction: %.3f ms for a free fall from 50 km\n", imFall);
    return pass ? 0 : 1;
}

#include "Probeflug.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace probeflug {

namespace {

// The fastest the lander may fall at an altitude: what braking at
// `verzoegerung` would take down to `ziel` times the safe speed at the
// ground, and, where the body has a parachute, no faster than it can be
// deployed once below `schirmHoehe`.
struct Huelle {
    double verzoegerung;  // m/s²; a burn at full throttle brakes with 240
    double ziel;          // share of the safe speed aimed at on the ground
    double schirmHoehe;   // m
};

constexpr double immer = std::numeric_limits<double>::infinity();

// Tried in this order: late, hard braking first, which is quick to fly and
// saves fuel, then ever earlier and softer. The parachute is worth most
// when it is out high, where it brakes for nothing, and costs time there.
constexpr Huelle huellen[] = {
    {200, 0.8, 3000},  {200, 0.5, 0},    {200, 0.8, 8000},  {200, 0.8, 15000}, {150, 0.6, 25000},
    {100, 0.5, immer}, {60, 0.4, immer}, {200, 0.3, 40000}, {30, 0.3, immer},
};

double grenze(const Huelle& h, double hoehe, double sicher, bool fallschirm)
{
    const double ziel = h.ziel * sicher;
    double v = std::sqrt(ziel * ziel + 2 * h.verzoegerung * std::max(hoehe, 0.0));
    if (fallschirm && hoehe < h.schirmHoehe)
        v = std::min(v, lander::fallschirmGrenze - 1);
    return v;
}

std::optional<Flugplan> unterHuelle(const Huelle& h, lander::Zustand z, const lander::Regeln& regeln, bool fallschirm,
                                    int schritte)
{
    Flugplan plan;
    for (int i = 0; i < schritte; ++i) {
        Zug zug;
        if (fallschirm && !z.fallschirm && lander::fallschirmAusloesbar(z.velocity)) {
            z.fallschirmZiehen();
            zug.schirm = true;
        }
        lander::Zustand nach;
        lander::Schritt schritt;
        // Whether the step with these inputs stays under the envelope, or
        // touches down safely.
        const auto passt = [&](bool duese, int schub) {
            nach = z;
            lander::Steuer steuer{duese, schub};
            schritt = lander::schritt(nach, steuer, regeln);
            if (schritt.aufgesetzt)
                return schritt.sicher;
            return nach.velocity <= grenze(h, nach.hoehe, regeln.sicher, fallschirm);
        };
        // The gentlest input that does: coasting, else the lowest throttle,
        // found by halving (a higher throttle leaves the lander slower and
        // higher, so once one passes every higher one does), else full.
        if (!passt(false, lander::schubMin) && z.treibstoff > 0) {
            int unten = lander::schubMin, oben = lander::schubMax;
            if (passt(true, lander::schubMin)) {
                oben = lander::schubMin;
            } else {
                while (oben - unten > 1) {
                    const int mitte = (unten + oben) / 2;
                    (passt(true, mitte) ? oben : unten) = mitte;
                }
            }
            passt(true, oben);
            zug.duese = true;
            zug.schub = std::uint8_t(oben);
        }
        plan.push_back(zug);
        z = nach;
        if (schritt.aufgesetzt)
            return schritt.sicher ? std::optional(std::move(plan)) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Flugplan> landung(const lander::Zustand& start, const lander::Regeln& regeln, bool fallschirm,
                                int schritte)
{
    for (const Huelle& h : huellen)
        if (auto plan = unterHuelle(h, start, regeln, fallschirm, schritte))
            return plan;
    return std::nullopt;
}

Ausgang fliegen(lander::Zustand z, const Flugplan& plan, const lander::Regeln& regeln)
{
    for (const Zug& zug : plan) {
        if (zug.schirm)
            z.fallschirmZiehen();
        lander::Steuer steuer{zug.duese, zug.schub};
        const lander::Schritt s = lander::schritt(z, steuer, regeln);
        if (s.aufgesetzt)
            return {z, true, s.sicher};
    }
    return {z, false, false};
}

}  // namespace probeflug

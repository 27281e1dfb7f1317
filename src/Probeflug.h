// A test flight without a window that proves a start can be landed: it flies
// the lander with the one physics step, under a speed limit that falls
// towards the ground, and keeps the plan of the first flight that lands
// safely. A plan found is its own proof: flown again, it lands again.
#pragma once

#include "Lander.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace probeflug {

// What the pilot does before one step.
struct Zug {
    bool duese = false;
    std::uint8_t schub = lander::schubMin;
    bool schirm = false;  // presses the parachute button
};
using Flugplan = std::vector<Zug>;

// A plan that lands safely from `start` under `regeln` within `schritte`
// steps, or none when no flight tried did. `fallschirm`: the body has a
// parachute to use.
std::optional<Flugplan> landung(const lander::Zustand& start, const lander::Regeln& regeln, bool fallschirm,
                                int schritte = 100000);

// How a plan went: the state it ends in and whether it came down safely.
struct Ausgang {
    lander::Zustand ende;
    bool aufgesetzt = false;
    bool sicher = false;
};
Ausgang fliegen(lander::Zustand z, const Flugplan& plan, const lander::Regeln& regeln);

}  // namespace probeflug

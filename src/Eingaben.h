// What the hand did in each step of a flight: the thruster, the throttle,
// the parachute and the console, kept as runs of equal steps from the state
// the flight started in. Enough to fly the same flight again, step for step,
// and a few KiB for a ten-minute flight.
#pragma once

#include "Lander.h"
#include "Pilot.h"

#include <cstdint>
#include <vector>

// The inputs one step was flown with.
struct Eingabe {
    // The thruster fired at this throttle; the parachute was out before the
    // step (the button pressed, if it was not out already).
    pilot::Bedienung hand;
    lander::Befehl befehl = lander::Befehl::Keiner;  // carried out in the step

    bool operator==(const Eingabe&) const = default;
};

struct Lauf {
    std::uint32_t schritte = 0;
    Eingabe eingabe;
};

struct Eingaben {
    // The most runs kept: a hand that changes something in every step of a
    // half-hour flight. Past it the flight has no replay, and memory stays
    // bounded.
    static constexpr std::size_t maxLaeufe = 1 << 15;

    lander::Zustand start;  // before the first step
    lander::Regeln regeln;  // its start values are those of `start`
    std::vector<Lauf> laeufe;
    bool voll = false;  // steps were dropped: no replay

    void anhaengen(const Eingabe& eingabe)
    {
        if (!laeufe.empty() && laeufe.back().eingabe == eingabe && laeufe.back().schritte < UINT32_MAX) {
            ++laeufe.back().schritte;
            return;
        }
        if (laeufe.size() == maxLaeufe) {
            voll = true;
            return;
        }
        laeufe.push_back({1, eingabe});
    }

    std::size_t schritte() const
    {
        std::size_t n = 0;
        for (const Lauf& lauf : laeufe)
            n += lauf.schritte;
        return n;
    }
};

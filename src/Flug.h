// A flight as the pilot and the planner weigh it: the controls a hand sets
// before each step, the step flown at them, the inputs of a whole flight and
// how it ended, and what a plan is flown for and judged by.
#pragma once

#include "Lander.h"

#include <vector>

namespace pilot {

// The controls a player sets before a step.
struct Bedienung {
    bool duese = false;            // the thruster switch
    int schub = lander::schubMin;  // the throttle, schubMin to schubMax
    bool fallschirm = false;       // the parachute button is pressed before this step

    bool operator==(const Bedienung&) const = default;
};

// A flight: the controls before each step, and how it ended.
struct Flug {
    std::vector<Bedienung> eingaben;
    lander::Zustand ende;
    bool gelandet = false;  // touched down within the steps flown
    bool sicher = false;    // ... at no more than the limit it was flown to

    double verbraucht(const lander::Zustand& start) const { return start.treibstoff - ende.treibstoff; }
};

// One step of a flight at these controls: the button first, then the step.
inline lander::Schritt fliegeSchritt(lander::Zustand& zustand, const Bedienung& bedienung, const lander::Regeln& regeln)
{
    if (bedienung.fallschirm)
        zustand.fallschirmZiehen();
    lander::Steuer steuer{bedienung.duese, bedienung.schub};
    return lander::schritt(zustand, steuer, regeln);
}

// What a planned flight is judged by.
enum class Ziel {
    Zeit,        // the soonest safe touchdown, then the least fuel
    Treibstoff,  // the least fuel burnt, then the soonest
    Beweis,      // any safe touchdown, the first found
};

// What the planner plans for.
struct Auftrag {
    lander::Regeln regeln = lander::freierFlug;      // the flight's rules, as the step takes them
    double grenze = lander::sichereGeschwindigkeit;  // the fastest touchdown that counts, m/s
    bool fallschirm = true;                          // the body has a parachute to use
    // At most one control changes from one step to the next (the switch,
    // or the throttle, or the parachute button), as a player's hand can.
    bool eineAenderung = true;
    int hoechstens = lander::hoechsteSchritte;  // steps a flight may take
};

}  // namespace pilot

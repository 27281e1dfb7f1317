// The pieces of a planned flight: a flight being flown step by step with
// a hand on the controls, the braking, and the landing. The planner
// (Flugplan.cpp) puts them together; nothing else needs them.
#pragma once

#include "Flug.h"

#include <cstdlib>

namespace pilot::bremsweg {

using lander::schubMax;
using lander::schubMin;
using lander::Zustand;

// No probe of what braking would do flies longer: 100 minutes.
constexpr int maxSchritte = lander::hoechsteSchritte;

// A flight being flown: the state, the controls as they stand, and the
// inputs so far when they are wanted.
struct Ablauf {
    Zustand z;
    Bedienung hand;
    const Auftrag* auftrag = nullptr;
    std::vector<Bedienung>* protokoll = nullptr;
    int schritte = 0;
    bool gelandet = false;
    // A plan that has not touched down by now, or has burnt more than
    // this, cannot beat the best one weighed: it is given up.
    int bisSchritte = maxSchritte;
    double mindestTreibstoff = -1e300;

    bool aufgegeben() const
    {
        if (schritte >= bisSchritte || z.treibstoff < mindestTreibstoff)
            return true;
        // Under the open parachute the lander comes down no faster than
        // it does now, give or take a fifth: if even so the height left
        // takes longer than the steps left, the plan is too slow.
        return z.fallschirm && z.velocity > 0 && bisSchritte < maxSchritte
            && z.hoehe / (z.velocity * lander::schrittDauer) > 1.2 * (bisSchritte - schritte);
    }

    bool weich() const { return !(z.velocity > auftrag->grenze); }
    bool schirmBereit() const
    {
        return auftrag->fallschirm && !z.fallschirm && lander::fallschirmAusloesbar(z.velocity);
    }
    bool hatTreibstoff() const { return z.treibstoff > 0; }

    // One step at these controls; true when it touched down.
    bool schritt(const Bedienung& b)
    {
        gelandet = fliegeSchritt(z, b, auftrag->regeln).aufgesetzt;
        if (protokoll)
            protokoll->push_back(b);
        hand = {b.duese, b.schub, false};
        ++schritte;
        return gelandet;
    }

    // The controls moved towards these, by one change where the rules ask
    // for it. Of switching the thruster on at the throttle it stands at
    // and setting the throttle first with the thruster still off, the one
    // nearer the wanted burn comes first.
    Bedienung hin(bool duese, int schub) const
    {
        if (!auftrag->eineAenderung || hand.duese == duese || hand.schub == schub)
            return {duese, schub, false};
        if (!duese)
            return {false, hand.schub, false};
        if (std::abs(hand.schub - schub) >= schub)
            return {false, schub, false};
        return {true, hand.schub, false};
    }

    // The same controls with the parachute button pressed, where that is
    // still the one change of the step.
    Bedienung mitSchirm(Bedienung b) const
    {
        if (!auftrag->eineAenderung || (b.duese == hand.duese && b.schub == hand.schub))
            b.fallschirm = true;
        return b;
    }
};

enum class Ende {
    Halt,     // down to the limit above the ground
    Weich,    // touched down at no more than the limit
    Absturz,  // touched down faster
    Offen,    // neither within the steps allowed
};

// How the braking goes: at full throttle all the way, or only until the
// parachute may open and then under it.
struct Weg {
    bool schirm = false;
    bool schirmErst = false;  // switching the thruster off before opening it
};

// Brakes until the lander is down to the limit above the ground, or has
// touched down. The parachute opens on the way as soon as it may.
Ende bremsen(Ablauf& f, const Weg& weg);

// The braking and the last metres: each step the move that brakes least
// and still lets the lander stop in time, until it touches down.
Ende landen(Ablauf& f);

}  // namespace pilot::bremsweg

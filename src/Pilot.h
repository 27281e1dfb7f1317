// The demonstration pilot: flies the lander by the player's own controls
// (the thruster switch, the throttle, the parachute button), from any state
// under any rules, to a soft landing as quickly as it knows how. It never
// looks inside the step: every flight it weighs is flown through
// lander::schritt.
//
//     pilot::Pilot pilot(lander::freierFlug, koerper.fallschirmKnopf);
//     pilot::Bedienung hand;                  // the controls as they stand
//     while (...) {
//         hand = pilot.steuern(zustand, hand);  // at most one change
//         if (hand.fallschirm) zustand.fallschirmZiehen();
//         lander::Steuer s{hand.duese, hand.schub};
//         lander::schritt(zustand, s, lander::freierFlug);
//     }
//
// pilot::fliegen does exactly that headless; pilot::landung only proves
// that a start can be landed, and quickly.
#pragma once

#include "Flug.h"

#include <optional>
#include <vector>

namespace pilot {

// The pilot aims softer than a safe landing needs: at most this, or the
// flight's own safe speed if that is lower. Where no such landing is left,
// it lands at the safe speed.
inline constexpr double zielGeschwindigkeit = 3.0;  // m/s

class Pilot {
public:
    // `fallschirm`: the body has a parachute to use.
    Pilot(const lander::Regeln& regeln, bool fallschirm) : m_regeln(regeln), m_fallschirm(fallschirm) {}

    // The controls for the next step, given the state before it and the
    // controls as they stand; they differ from `jetzt` in at most one
    // control, as one hand can change them. The pilot plans the whole
    // flight on the first call and follows it; a state it did not foresee
    // (the console, a hand on the controls) makes it plan anew from there.
    Bedienung steuern(const lander::Zustand& zustand, const Bedienung& jetzt);

    // The flight planned at the last call that had to plan.
    const Flug& plan() const { return m_plan; }

private:
    lander::Regeln m_regeln;
    bool m_fallschirm;
    Flug m_plan;
    std::size_t m_naechster = 0;
    lander::Zustand m_erwartet;
    Bedienung m_erwarteteHand;
    bool m_geplant = false;
};

// The whole flight from `start` with the pilot at the controls, headless,
// at most `hoechstens` steps; safe means at no more than regeln.sicher.
Flug fliegen(const lander::Zustand& start, const lander::Regeln& regeln, bool fallschirm, int hoechstens = 100000);

// A safe landing from `start` within `hoechstens` steps, by a hand that
// changes one control a step, found quickly rather than the quickest: the
// proof that a start can be landed. None when the pilot finds none.
std::optional<Flug> landung(const lander::Zustand& start, const lander::Regeln& regeln, bool fallschirm,
                            int hoechstens = lander::hoechsteSchritte);

// Flies the inputs from `start` and says how it ended; safe means at no
// more than regeln.sicher.
Flug nachfliegen(const lander::Zustand& start, const std::vector<Bedienung>& eingaben, const lander::Regeln& regeln);

}  // namespace pilot

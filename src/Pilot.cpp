/*
 * Flies the lander by plans that hold one set of inputs per step. Pilot::steuern hands out a
 * plan's inputs one by one and plans anew when the state or the controls differ from what it
 * predicted; fliegen runs that loop to the touchdown. landung asks for a single plan as a proof
 * that a safe landing exists, and nachfliegen replays given inputs under the same step.
 */
#include "Pilot.h"

#include "Flugplan.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace pilot {

namespace {

// Bit for bit: a state the step arrived at differently is another state.
bool gleich(const lander::Zustand& a, const lander::Zustand& b)
{
    // Stricter than ==, which takes 0.0 and -0.0 as equal. A mismatch costs only a new plan.
    // durchlauf is not compared.
    auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    return bits(a.g) == bits(b.g) && bits(a.zeit) == bits(b.zeit) && bits(a.hoehe) == bits(b.hoehe)
        && bits(a.treibstoff) == bits(b.treibstoff) && bits(a.velocity) == bits(b.velocity)
        && a.fallschirm == b.fallschirm;
}

// The soonest landing at the pilot's own aim, else at the flight's limit.
Flug schnellster(const lander::Zustand& start, const Bedienung& hand, const lander::Regeln& regeln, bool fallschirm,
                 int hoechstens, Ziel ziel)
{
    // The second, looser plan is made only if the first is not safe and the rules allow more
    // speed. If that fails too, the first plan is returned, unsafe as it is.
    Auftrag auftrag{regeln, std::min(regeln.sicher, zielGeschwindigkeit), fallschirm, true, hoechstens};
    Flug flug = planen(start, hand, auftrag, ziel);
    if (!flug.sicher && auftrag.grenze < regeln.sicher) {
        auftrag.grenze = regeln.sicher;
        if (Flug anDerGrenze = planen(start, hand, auftrag, ziel); anDerGrenze.sicher)
            flug = std::move(anDerGrenze);
    }
    return flug;
}

}  // namespace

Bedienung Pilot::steuern(const lander::Zustand& zustand, const Bedienung& jetzt)
{
    // Pulling the parachute is a single press, not a lasting position, so it is cleared before
    // controls are compared.
    const Bedienung hand{jetzt.duese, jetzt.schub, false};
    if (!m_geplant || m_naechster >= m_plan.eingaben.size() || !gleich(zustand, m_erwartet)
        || !(hand == m_erwarteteHand)) {
        m_plan = schnellster(zustand, hand, m_regeln, m_fallschirm, lander::hoechsteSchritte, Ziel::Zeit);
        m_naechster = 0;
        m_geplant = true;
        // With no plan to follow, the controls stay as they are and the next call plans again.
        if (m_plan.eingaben.empty())
            return hand;
    }
    const Bedienung b = m_plan.eingaben[m_naechster++];
    // Flies the chosen input on a copy, to know exactly which state the next call should bring.
    m_erwartet = zustand;
    fliegeSchritt(m_erwartet, b, m_regeln);
    m_erwarteteHand = {b.duese, b.schub, false};
    return b;
}

Flug fliegen(const lander::Zustand& start, const lander::Regeln& regeln, bool fallschirm, int hoechstens)
{
    Flug flug;
    Pilot pilot(regeln, fallschirm);
    lander::Zustand z = start;
    Bedienung hand;
    for (int i = 0; i < hoechstens; ++i) {
        hand = pilot.steuern(z, hand);
        flug.eingaben.push_back(hand);
        if (fliegeSchritt(z, hand, regeln).aufgesetzt) {
            flug.gelandet = true;
            flug.sicher = lander::sicherGelandet(z.velocity, regeln.sicher);
            break;
        }
        // The press lasts one step; the switch and the throttle carry over.
        hand.fallschirm = false;
    }
    flug.ende = z;
    return flug;
}

std::optional<Flug> landung(const lander::Zustand& start, const lander::Regeln& regeln, bool fallschirm, int hoechstens)
{
    // A proof needs no softer touchdown than the rules ask.
    const Auftrag auftrag{regeln, regeln.sicher, fallschirm, true, hoechstens};
    // The plan's length is checked as well: with a limit of 600 steps, 600 inputs pass and 601
    // give none.
    Flug flug = planen(start, {}, auftrag, Ziel::Beweis);
    if (!flug.sicher || flug.eingaben.size() > std::size_t(hoechstens))
        return std::nullopt;
    return flug;
}

Flug nachfliegen(const lander::Zustand& start, const std::vector<Bedienung>& eingaben, const lander::Regeln& regeln)
{
    Flug flug;
    lander::Zustand z = start;
    // Inputs left after the touchdown are dropped, so the result may hold fewer than were given.
    for (const Bedienung& b : eingaben) {
        flug.eingaben.push_back(b);
        if (fliegeSchritt(z, b, regeln).aufgesetzt) {
            flug.gelandet = true;
            flug.sicher = lander::sicherGelandet(z.velocity, regeln.sicher);
            break;
        }
    }
    flug.ende = z;
    return flug;
}

}  // namespace pilot

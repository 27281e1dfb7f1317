#include "Bremsweg.h"

#include <optional>

namespace pilot::bremsweg {
namespace {

Ende aufsetzen(const Ablauf& f)
{
    return f.weich() ? Ende::Weich : Ende::Absturz;
}

// Whether full braking from here stops in time.
bool hartHaelt(Ablauf probe)
{
    probe.protokoll = nullptr;
    const Ende ende = bremsen(probe, {});
    return ende == Ende::Halt || ende == Ende::Weich;
}

// Under the open parachute, while it still slows the lander: falling on is
// the better move when full braking from the next step still stops in
// time, and when the tank could not stop it now anyway (the parachute's
// braking costs nothing).
bool kannFallen(const Ablauf& f)
{
    Ablauf probe = f;
    probe.protokoll = nullptr;
    if (probe.schritt(probe.hin(false, probe.hand.schub)))
        return probe.weich();
    return hartHaelt(probe) || !hartHaelt(f);
}

}  // namespace

Ende bremsen(Ablauf& f, const Weg& weg)
{
    // Once the open parachute holds the speed steady, the burn that stops
    // the lander costs the same now as at the bottom: it comes now.
    bool schirmBremst = true;
    bool erst = weg.schirmErst;
    for (int n = 0; n < maxSchritte; ++n) {
        if (f.weich())
            return Ende::Halt;
        // Nothing left to brake with: no fuel, and no parachute to open or
        // still slowing the lander.
        if (!f.hatTreibstoff() && (f.z.fallschirm ? !schirmBremst : !f.schirmBereit()))
            return Ende::Absturz;
        Bedienung b;
        if (f.schirmBereit() && weg.schirm) {
            // Off first, once: should the falling step take the lander back
            // over the limit, it opens the parachute firing after all.
            b = erst && f.hand.duese ? f.mitSchirm(f.hin(false, f.hand.schub)) : f.mitSchirm(f.hand);
            erst = false;
        } else if (weg.schirm && f.z.fallschirm && schirmBremst && kannFallen(f)) {
            b = f.hin(false, f.hand.schub);
        } else {
            b = f.hin(true, schubMax);
            if (f.schirmBereit())
                b = f.mitSchirm(b);
        }
        const double vorher = f.z.velocity;
        if (f.schritt(b))
            return aufsetzen(f);
        schirmBremst = f.z.velocity < vorher;
    }
    return Ende::Offen;
}

namespace {

bool gehalten(const Ablauf& f);

// Braking this way from here stops in time, and the lander can go on.
// `zuKurz`, if given, hears whether a failure came with fuel left: then
// the ground came too soon for any gentler braking too.
bool stoppt(const Ablauf& f, const Weg& weg, bool* zuKurz = nullptr)
{
    Ablauf probe = f;
    const Ende ende = bremsen(probe, weg);
    if (ende == Ende::Weich || (ende == Ende::Halt && gehalten(probe)))
        return true;
    if (zuKurz)
        *zuKurz = ende == Ende::Absturz && probe.hatTreibstoff();
    return false;
}

// Whether the lander can go on from here: with fuel left to burn, or
// falling softly to the ground.
bool gehalten(const Ablauf& f)
{
    if (f.hatTreibstoff())
        return true;
    Ablauf probe = f;
    probe.protokoll = nullptr;
    bool schirmBremst = true;
    for (int n = 0; n < maxSchritte; ++n) {
        const double vorher = probe.z.velocity;
        if (probe.schritt(probe.mitSchirm(probe.hand)))
            return probe.weich();
        schirmBremst = probe.z.fallschirm && probe.z.velocity < vorher;
        // Faster than the limit with nothing to slow it down any more.
        if (!probe.weich() && !schirmBremst && !probe.schirmBereit())
            return false;
    }
    return false;
}

// After one step at these controls: touched down softly, or still able to
// stop in time and go on.
bool traegt(const Ablauf& f, const Bedienung& b)
{
    Ablauf probe = f;
    probe.protokoll = nullptr;
    if (probe.schritt(b))
        return probe.weich();
    if (probe.weich())
        return gehalten(probe);
    // Under the parachute the thruster fires less than at full braking.
    bool zuKurz = false;
    if (stoppt(probe, {}, &zuKurz))
        return true;
    return probe.auftrag->fallschirm && !zuKurz && (stoppt(probe, {true, false}) || stoppt(probe, {true, true}));
}

}  // namespace

// Harder burns brake more, so the least throttle that holds is found by
// halving.
Ende landen(Ablauf& f)
{
    while (!f.aufgegeben()) {
        // With the tank dry only the parachute is left to decide.
        if (!f.hatTreibstoff()) {
            if (f.schritt(f.mitSchirm(f.hand)))
                return aufsetzen(f);
            continue;
        }
        std::optional<Bedienung> wahl;
        if (f.schirmBereit() && traegt(f, f.mitSchirm(f.hand)))
            wahl = f.mitSchirm(f.hand);
        else if (const Bedienung frei = f.hin(false, f.hand.schub); traegt(f, frei))
            wahl = frei;
        else if (f.auftrag->eineAenderung && !f.hand.duese) {
            if (traegt(f, {true, f.hand.schub, false}))
                wahl = Bedienung{true, f.hand.schub, false};
        } else if (traegt(f, {true, schubMax, false})) {
            int lo = schubMin - 1, hi = schubMax;  // hi holds, lo does not
            while (hi - lo > 1) {
                const int mitte = (lo + hi) / 2;
                (traegt(f, {true, mitte, false}) ? hi : lo) = mitte;
            }
            wahl = Bedienung{true, hi, false};
        }
        if (!wahl) {
            wahl = f.hin(true, schubMax);
            if (f.schirmBereit())
                wahl = f.mitSchirm(*wahl);
        }
        // Falling with the thruster off, one hand sets the throttle where
        // the next burn will want it.
        if (!wahl->duese && !f.hand.duese && f.auftrag->eineAenderung && !wahl->fallschirm) {
            Ablauf probe = f;
            probe.protokoll = nullptr;
            if (!probe.schritt(*wahl))
                for (int q = schubMin; q <= schubMax; ++q)
                    if (traegt(probe, {true, q, false})) {
                        wahl->schub = q;
                        break;
                    }
        }
        if (f.schritt(*wahl))
            return aufsetzen(f);
    }
    return Ende::Offen;
}

}  // namespace pilot::bremsweg

// The lander without any window: its state, the numbers of a flight, and the
// one step of 0.1 s that the flight window, the tests and anything that flies
// headless all run. Every formula of the flight is written here once.
#pragma once

#include <optional>

namespace lander {

// A fresh descent.
inline constexpr double startHoehe = 50000;           // m
inline constexpr double startGeschwindigkeit = 1000;  // m/s, towards the surface
inline constexpr double vollerTank = 10000;           // l
// What the console's "fuel" fills the tank to.
inline constexpr double nachgefuellterTank = 100000;  // l
inline constexpr double schrittDauer = 0.1;           // s of simulated time per step

// The throttle's positions.
inline constexpr int schubMin = 1;
inline constexpr int schubMax = 20;

// The fastest touchdown that is still a safe landing.
inline constexpr double sichereGeschwindigkeit = 15;  // m/s
// Up to this speed the parachute counts as usable; below it, it can be
// deployed.
inline constexpr double fallschirmGrenze = 100;  // m/s
// Below this speed the deployed parachute no longer brakes.
inline constexpr double fallschirmBremstAb = 15;  // m/s
// What the deployed parachute takes off in a braking step, beyond that
// step's gravity.
inline constexpr double fallschirmBremsung = 2.5;  // m/s

// What a burn step at throttle p takes off the speed, beyond cancelling its
// gravity, and what it burns. The integer product comes first, then the one
// division, so every value is exactly what the flight has always used.
constexpr double schubBremsung(int p)
{
    return double(12 * p) / 10;
}
constexpr double schubVerbrauch(int p)
{
    return double(100 * p) / 10;
}

// What the parachute label shows: usable at the limit itself.
constexpr bool fallschirmNutzbar(double velocity)
{
    return !(velocity > fallschirmGrenze);
}
// Whether the parachute button deploys it: only strictly below the limit.
constexpr bool fallschirmAusloesbar(double velocity)
{
    return velocity < fallschirmGrenze;
}
// The touchdown's verdict, under the free flight's limit or another one.
constexpr bool sicherGelandet(double velocity, double grenze = sichereGeschwindigkeit)
{
    return !(velocity > grenze);
}

// What a way of playing sets for a flight: where it starts, how soft a
// touchdown must be, and whether the tank empties. The free flight is the
// defaults, today's numbers, so a flight under them is the flight as it
// always was.
struct Regeln {
    double hoehe = startHoehe;                      // m
    double geschwindigkeit = startGeschwindigkeit;  // m/s
    double treibstoff = vollerTank;                 // l
    double sicher = sichereGeschwindigkeit;         // m/s, the fastest safe touchdown
    bool tankUnbegrenzt = false;                    // a burn takes nothing from the tank

    friend constexpr bool operator==(const Regeln&, const Regeln&) = default;
};
inline constexpr Regeln freierFlug{};

// The lander's state. Speeds are positive towards the surface.
struct Zustand {
    double g = 0.0;           // m/s², set by the body choice
    double zeit = 0.0;        // s since the last (re)start
    double hoehe = 0.0;       // m above the surface
    double treibstoff = 0.0;  // l
    double velocity = 0.0;    // m/s
    bool fallschirm = false;  // parachute deployed
    bool durchlauf = false;   // the after-landing timer has made its first pass

    // zeit, hoehe, treibstoff, velocity and durchlauf back to a fresh
    // descent, in that order; g and the parachute stay as they are.
    void startwerteLaden(const Regeln& regeln = freierFlug)
    {
        zeit = 0;
        hoehe = regeln.hoehe;
        treibstoff = regeln.treibstoff;
        velocity = regeln.geschwindigkeit;
        durchlauf = false;
    }

    // The parachute button: deploys it below the limit, else does nothing.
    // True when it deployed (or was out already).
    bool fallschirmZiehen()
    {
        if (!fallschirmAusloesbar(velocity))
            return false;
        fallschirm = true;
        return true;
    }
};

// A console command waiting for the next step.
enum class Befehl { Keiner, Win, Fuel, Height };

// What one step did, for whoever watches the flight.
struct Schritt {
    bool gebrannt = false;           // the thruster fired
    int schub = 0;                   // at this throttle position
    bool nutzbar = false;            // what the parachute label was set to
    bool aufgesetzt = false;         // the step judged a touchdown
    bool sicher = false;             // ... and judged it safe
    Befehl befehl = Befehl::Keiner;  // the console command it carried out

    double verbrauch() const { return gebrannt ? schubVerbrauch(schub) : 0.0; }
};

// A step as a flight is flown: the state before and after, what the step
// did, and the pilot's controls as they stand after it.
struct Flugschritt {
    Zustand vorher;
    Zustand nachher;
    Schritt schritt;
    bool fliegt = false;           // the step timer still runs
    bool dueseAn = false;          // the thruster switch is on
    int schub = 0;                 // the throttle's position
    bool fallschirmKnopf = false;  // this body has a parachute to use
};

// One step of 0.1 s. `umgebung` is what the lander is flown through: it
// answers duese() (the thruster switch), schub() (the throttle, 1 to 20) and
// befehl() (the pending console command), and hears nutzbarkeit(bool) in
// every step, aufgesetzt(bool sicher) at a touchdown and ausgefuehrt(Befehl)
// when a command has been carried out, each at its moment in the step.
// `regeln` judge the touchdown and say whether a burn empties the tank.
template <class Umgebung>
Schritt schritt(Zustand& z, Umgebung& umgebung, const Regeln& regeln = freierFlug)
{
    Schritt s;
    s.schub = umgebung.schub();

    if (umgebung.duese() && z.treibstoff > 0) {
        z.velocity = z.velocity - schubBremsung(s.schub) - z.g / 10;
        if (!regeln.tankUnbegrenzt)
            z.treibstoff = z.treibstoff - schubVerbrauch(s.schub);
        s.gebrannt = true;
    }
    z.zeit = z.zeit + schrittDauer;
    z.velocity = z.velocity + z.g / 10;
    z.hoehe = z.hoehe - z.velocity / 10;

    s.nutzbar = fallschirmNutzbar(z.velocity);
    umgebung.nutzbarkeit(s.nutzbar);

    if (z.fallschirm && z.velocity >= fallschirmBremstAb)
        z.velocity = z.velocity - fallschirmBremsung - z.g / 10;

    if (!(z.hoehe > 0)) {
        z.hoehe = 0;
        s.aufgesetzt = true;
        s.sicher = sicherGelandet(z.velocity, regeln.sicher);
        umgebung.aufgesetzt(s.sicher);
    }

    s.befehl = umgebung.befehl();
    switch (s.befehl) {
    case Befehl::Win:
        z.velocity = 0;
        z.hoehe = 0;
        break;
    case Befehl::Fuel:
        z.treibstoff = nachgefuellterTank;
        break;
    case Befehl::Height:
        z.hoehe = 0;
        break;
    case Befehl::Keiner:
        return s;
    }
    umgebung.ausgefuehrt(s.befehl);
    return s;
}

// The simplest surroundings: a pilot's fixed inputs for the step, nothing
// to show.
struct Steuer {
    bool dueseAn = false;
    int schubStufe = schubMin;
    Befehl wartend = Befehl::Keiner;

    bool duese() const { return dueseAn; }
    int schub() const { return schubStufe; }
    Befehl befehl() const { return wartend; }
    void nutzbarkeit(bool) {}
    void aufgesetzt(bool) {}
    void ausgefuehrt(Befehl) { wartend = Befehl::Keiner; }
};

// The most steps a flight flown without a window may take (100 minutes):
// what comes down later, or never, counts as not landing.
inline constexpr int hoechsteSchritte = 60000;

// The speed at the touchdown if the lander flew on from `z` with the controls
// kept as they are; none if it would not come down within `schritte` steps
// (it climbs, or hangs under its parachute for longer than that).
inline std::optional<double> aufsetzenBei(Zustand z, Steuer steuer, const Regeln& regeln = freierFlug,
                                          int schritte = hoechsteSchritte)
{
    steuer.wartend = Befehl::Keiner;
    for (int i = 0; i < schritte; ++i) {
        if (schritt(z, steuer, regeln).aufgesetzt)
            return z.velocity;
        // Climbing on an endless tank with the engine on, it only ever
        // climbs faster.
        if (steuer.dueseAn && regeln.tankUnbegrenzt && z.treibstoff > 0 && z.velocity < 0)
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace lander

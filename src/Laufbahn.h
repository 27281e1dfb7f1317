// The campaign: the seven bodies in the order of their difficulty, each a
// stage landed under a safe speed that tightens from stage to stage. A stage
// won opens the next; what is won is remembered.
#pragma once

#include "Katalog.h"
#include "Lander.h"

#include <array>
#include <optional>

struct Stufe {
    const Himmelskoerper* koerper;
    double grenze;   // m/s, the fastest safe touchdown of the stage
    double reserve;  // l, see laufbahnReserve
};

inline constexpr int stufenAnzahl = 7;

// The stages in order. The order comes from the physics of the free flight's
// start: first the bodies where braking late at full throttle leaves fuel
// over, those with a parachute before those without, then those where it
// does not; within each, the larger reserve first.
const std::array<Stufe, stufenAnzahl>& laufbahn();

// The fuel left from the free flight's start on the body when the lander
// falls as long as it can and then brakes at full throttle, down to where
// the parachute takes over or, without one, to a standstill above the
// ground; negative where the tank falls short by that much.
double laufbahnReserve(const Himmelskoerper& koerper);

// The stage flown on this body, 0 to 6, or none.
std::optional<int> stufeAuf(const Himmelskoerper* koerper);

// Where the campaign keeps its bests (see Bestwerte.h).
inline const QString laufbahnBestwerte = QStringLiteral("Laufbahn/Bestwerte");

// The rules of a stage: the free flight's start under the stage's limit.
lander::Regeln stufenRegeln(int stufe);

// How many stages are won, 0 to 7: stage n is open while n is at most that.
// `beschaedigt` is set when the store held something no game wrote, which
// is then forgotten.
int laufbahnGeschafft(bool* beschaedigt = nullptr);
// Stage n won: the next one opens.
void laufbahnGewonnen(int stufe);
void laufbahnZuruecksetzen();

// The best landing on each body, remembered between runs in the game's
// settings store. Only a safe landing flown without the console counts.
// A store that cannot be read or written, or holds nonsense, costs at most
// the bests: they read as none, and a new best is simply not kept.
#pragma once

#include "Flugschreiber.h"

#include <optional>

struct Bestwert {
    int note = 0;
    double aufsetzen = 0;  // m/s
    double uebrig = 0;     // l
    double landezeit = 0;  // s
};

// Whether a is a better landing than b: the better grade, then the softer
// touchdown, then more fuel left.
bool besser(const Bestwert& a, const Bestwert& b);

// Where the free flight keeps its bests; each way to play keeps its own
// elsewhere, so a flight is only ever compared with its own kind.
inline const QString freieBestwerte = QStringLiteral("Bestwerte");

std::optional<Bestwert> bestwertLesen(const QString& koerper, const QString& ablage = freieBestwerte);

// Keeps the flight as the body's best if it counts and beats the stored
// one; true when it did. An empty `ablage` keeps nothing.
bool bestwertMelden(const QString& koerper, const Auswertung& flug, const QString& ablage = freieBestwerte);

// Forgets every body's entry under `ablage` that no landing can have left;
// true when there was one.
bool bestwertePruefen(const QString& ablage);

// The day's challenge: a body, a start and a safe speed made from the date
// alone, the same on every machine, and proven landable by a test flight.
// Everyone who flies a date flies the same descent, and the day's first
// flight is the day's result, a line to pass on.
#pragma once

#include "Katalog.h"
#include "Lander.h"
#include "Pilot.h"

#include <QDate>
#include <QString>

#include <optional>

struct Auswertung;

struct Tagesaufgabe {
    QDate datum;
    const Himmelskoerper* koerper = nullptr;
    lander::Regeln regeln;
    // The flight that proves it landable, from the start values on.
    std::vector<pilot::Bedienung> beweis;
};

// The longest a challenge's test flight may take: each one can be landed
// within this time.
inline constexpr int aufgabeHoechstens = 6000;  // steps, 10 minutes

// The challenge of a date, any valid date at all.
Tagesaufgabe tagesaufgabe(const QDate& datum);

// The date as YYYY-MM-DD, whatever the locale; and such a text read back,
// none unless it is exactly that form of a real date.
QString datumText(const QDate& datum);
std::optional<QDate> datumLesen(const QString& text);

// The start and the safe speed, in a line: "32 km, 640 m/s, 6.000 l, sicher bis 8 m/s".
QString aufgabeText(const Tagesaufgabe& aufgabe);

// The line to pass on: «Kraterfahrt 2027-01-03 · Mars · gelandet mit 3,2 m/s
// · 2.140 l übrig · Note 2», or «… · abgestürzt mit 23,4 m/s». The same
// digits everywhere, whatever the player's regional settings.
QString ergebniszeile(const Tagesaufgabe& aufgabe, const Auswertung& flug);

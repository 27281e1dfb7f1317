// The ways to play: the free flight as it always was, and beside it the
// training, the campaign through the seven bodies and the day's challenge.
// Each is the same lander under other rules.
#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <optional>

enum class Spielart { Frei, Uebung, Laufbahn, Tagesaufgabe };

struct SpielartEintrag {
    Spielart art;
    const char* kennung;  // on the command line and in the settings store
    const char* name;     // German, for tr(): what the menu lists
};

// In the order the menu lists them; the free flight first.
const std::array<SpielartEintrag, 4>& spielarten();

// The menu's name, translated.
QString spielartName(Spielart art);
const char* spielartKennung(Spielart art);
std::optional<Spielart> spielartAusKennung(const QString& kennung);

// The way chosen last time; the free flight when none was, or when what is
// stored names none.
Spielart spielartLesen();
void spielartMerken(Spielart art);

// What the command line asks for, for one run; without it, the way chosen
// last time and today's challenge.
struct Spielvorgabe {
    std::optional<Spielart> spielart;
    std::optional<QDate> aufgabe;  // the day's challenge of this date
};

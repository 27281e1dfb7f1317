// The bodies a landing can be flown on: each with its gravity, its picture
// and whether a parachute can be used there.
#pragma once

#include <QString>

#include <array>

struct Himmelskoerper {
    QString name;          // German: the key of the body's bests, and the source of its list item
    double g;              // surface gravity, m/s²
    QString bild;          // picture file in the current directory
    bool fallschirmKnopf;  // whether the parachute button is shown
};

// In the order the main menu lists them.
const std::array<Himmelskoerper, 7>& katalog();

// The body's name in the game's language, as the main menu lists it; the
// second from its German name.
QString anzeigename(const Himmelskoerper& eintrag);
QString anzeigename(const QString& name);

// The first entry whose name in the game's language equals the text
// exactly, or nullptr.
const Himmelskoerper* katalogSuchen(const QString& name);

// The body whose gravity this is, or nullptr.
const Himmelskoerper* katalogNachSchwere(double g);

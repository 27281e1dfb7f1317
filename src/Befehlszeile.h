// The game's own command-line options, read before anything opens a window:
//   --mode free|training|campaign|daily   the way to play, for this run
//   --challenge YYYY-MM-DD                the day's challenge of that date
//   --demo BODY                           the pilot lands on the body at once
//   --help                                what these are
// Every other argument is left to Qt, as it always was.
#pragma once

#include "Spielart.h"

#include <QString>
#include <QStringList>

struct Aufruf {
    Spielvorgabe vorgabe;
    // The body the demonstration lands on, by its German name, as the
    // catalogue keeps it (--demo takes its name in the game's language
    // too); empty: none.
    QString vorfuehrung;
    bool hilfe = false;
    // One line on what is wrong with the arguments; empty when nothing is.
    QString fehler;
};

// The arguments after the program's name.
Aufruf befehlszeileLesen(const QStringList& argumente);

// What --help prints.
QString befehlszeileHilfe();

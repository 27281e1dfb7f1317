// This flight beside the body's best landing: the best flown again from its
// replay (the report's faint "ghost"), the difference in each figure, and
// the comparison in words for a screen reader ("12,0 s schneller als die
// Bestlandung, 300 l mehr verbraucht").
#pragma once

#include "Flugschreiber.h"

#include <QString>

#include <optional>

struct Vergleich {
    Flugschreiber geist;     // the best, flown again from its replay
    Auswertung best;         // its figures, exact
    bool bisherige = false;  // this flight has just replaced it as the best

    // The body's best under `ablage` where it keeps a replay that flies it;
    // none otherwise.
    static std::optional<Vergleich> laden(const QString& koerper, const QString& ablage);

    // A difference, this flight's figure less the best's, signed and
    // written by the pattern (vcl::FormatFloat): "−12,0", "+300", "0". The
    // unit is the figure's, beside it.
    static QString differenz(double wert, const QString& muster);

    // The comparison in words, in the language of the moment.
    QString worte(const Auswertung& flug) const;
};

// What the ways to play remember beyond the free flight's bests: the day's
// results and bests, and the check at start that each store holds only what
// the game writes. A store found damaged, hand-edited or dated ahead of the
// clock costs only what in it is wrong; the game starts and plays on.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// Where a date's bests are kept (see Bestwerte.h).
QString tagesAblage(const QDate& datum);

// The line of the date's first flight, or none.
std::optional<QString> tagesergebnis(const QDate& datum);
// Keeps the line as the date's result unless it has one already; true
// when it did.
bool tagesergebnisMelden(const QDate& datum, const QString& zeile);

// Forgets what no game can have written, store by store, and names the
// stores (in German, translated) that held such a thing.
QStringList spielstandPruefen(const QDate& heute);

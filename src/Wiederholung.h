// The replay of a best landing ("Wiederholung"): every step's inputs as the
// recorder kept them, the state the flight started in and the figures it
// ended with, kept beside the body's best. Flown again through the one step
// it must end with those figures, bit for bit; a stored replay that does not
// (edited, damaged, or from physics that has changed since) is refused, and
// costs nothing else.
#pragma once

#include "Eingaben.h"
#include "Flugschreiber.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct Wiederholung {
    Eingaben eingaben;
    Auswertung zahlen;  // what the flight ended with
};

namespace wiederholung {

// The replay of a recorded flight: none when the record has no complete
// inputs or the flight, flown again, would not end with its figures.
std::optional<Wiederholung> aus(const Flugschreiber& flug, double grenze);

// Flies the inputs again from the start, recorded as the game records a
// flight; stops at the touchdown or when the inputs run out.
Flugschreiber nachfliegen(const Eingaben& eingaben);

// Whether two flights' figures agree bit for bit.
bool gleich(const Auswertung& a, const Auswertung& b);

// Flown again, it ends with its figures.
bool reproduziert(const Wiederholung& w);

// A compact text for the settings store, and back; none when the text is no
// replay (wrong kind, cut short, values out of range).
QByteArray kodieren(const Wiederholung& w);
std::optional<Wiederholung> dekodieren(const QByteArray& text);

// Why a stored replay cannot be flown.
enum class Fehler { Keiner, Fehlt, Beschaedigt, Abweichend };

struct Gelesen {
    std::optional<Wiederholung> wiederholung;
    Fehler fehler = Fehler::Fehlt;
};

// The body's stored replay under `ablage`, checked: it decodes, it ends with
// its figures when flown again, and those are the body's best.
Gelesen lesen(const QString& koerper, const QString& ablage);
// Keeps the flight's replay beside the body's best that it just set; where it
// has none, forgets the one before, which belongs to the old best.
void speichern(const QString& koerper, const QString& ablage, const Flugschreiber& flug, double grenze);
// Whether a replay is stored at all, unchecked.
bool vorhanden(const QString& koerper, const QString& ablage);

// What the report shows of a refused replay, in the language of the moment,
// and what a screen reader is told of it.
QString meldung(Fehler fehler);
QString gesprochen(Fehler fehler);

}  // namespace wiederholung

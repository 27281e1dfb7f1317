// The ways to play at work: the menu's choice of how to play, the rules the
// next flight is flown under, what the windows say of the way, and what a
// landed flight counts for (a stage won, the day's result, a best of its
// own kind). In the free flight it stays out of the way: the windows then
// do exactly what they always did.
#pragma once

#include "Katalog.h"
#include "Lander.h"
#include "Spielart.h"
#include "Tagesaufgabe.h"
#include "Unit4.h"

#include <QDate>
#include <QObject>

#include <optional>

class Spielleitung : public QObject {
    Q_OBJECT

public:
    // Needs the three windows; sets up the menu's list of ways.
    Spielleitung(const Spielvorgabe& vorgabe, QObject* parent);

    Spielart spielart() const { return m_art; }
    // As choosing it in the menu does, remembered for the next run.
    void spielartWaehlen(Spielart art);

    // The date whose challenge the day's challenge flies, and that challenge.
    QDate aufgabenDatum() const;
    const Tagesaufgabe& aufgabe();

    // What a landed flight counts for: records it, and says how the report
    // is to see it.
    Wertung nachLandung(const Flugschreiber& flug);

    // How the flight under way is played.
    struct Flug {
        Spielart art = Spielart::Frei;
        const Himmelskoerper* koerper = nullptr;
        lander::Regeln regeln;
        std::optional<int> stufe;  // the campaign's stage
        QDate datum;               // the day's challenge's date
        bool zaehlt = true;        // an open stage, the day's own body
    };
    const Flug& flug() const { return m_flug; }

private:
    Flug naechsterFlug();
    QString startSperre();
    void flugBegonnen();
    void koerperGewaehlt();
    void koerperWaehlen(const Himmelskoerper* koerper);
    void titelSetzen();
    void menueZeigen();
    void vorhersageZeigen();
    void laufbahnZuruecksetzen();
    void texteZeigen();
    void spracheGewechselt();
    Wertung laufbahnWertung(const Auswertung& a);
    Wertung tagesWertung(const Auswertung& a);

    Spielart m_art = Spielart::Frei;
    std::optional<QDate> m_festesDatum;
    std::optional<Tagesaufgabe> m_aufgabe;
    Flug m_flug;
    QString m_titel;          // the flight window's caption as the body choice set it
    QStringList m_verworfen;  // the damaged parts of the saved game, forgotten
};

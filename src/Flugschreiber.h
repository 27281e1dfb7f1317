// The flight recorder: what every step of the descent computed, kept for the
// report after the landing. It only watches: nothing here feeds back into the
// lander's state or the windows.
#pragma once

#include "Eingaben.h"
#include "Lander.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// One step as the step left it (after berechnen), in the lander's own units;
// the first of a flight is the lander as it was before its first step.
struct Messpunkt {
    double zeit = 0;          // s
    double hoehe = 0;         // m
    double velocity = 0;      // m/s, positive towards the surface
    double treibstoff = 0;    // l
    std::uint8_t schub = 0;   // throttle position, 1 to 20
    bool duese = false;       // the thruster fired in this step
    bool fallschirm = false;  // parachute deployed at the end of the step
    qint64 uhrzeit = 0;       // ms since the epoch when the step was computed
};

// What the lander looked like before a step, and what the step left behind:
// the recorder reads both, so that it never has to look inside berechnen.
struct Schrittbild {
    double zeit, hoehe, velocity, treibstoff, g;
    int schub;
    bool duese;       // before the step: thruster switch on and fuel above 0
    bool fallschirm;  // after the step
    bool befehl;      // a console command was carried out in the step
    bool gelandet;    // the step judged a touchdown
    // The lander before the step: where the record of a flight begins.
    lander::Zustand vorher{};
    lander::Befehl welcherBefehl = lander::Befehl::Keiner;

    // What a step of the flight window left.
    static Schrittbild aus(const lander::Flugschritt& schritt);
};

class Flugschreiber {
public:
    // The most steps kept. A landing takes a few thousand; past this the
    // record keeps every second step of what it holds, so a flight of any
    // length fits in the same memory. The figures stay exact all the same.
    static constexpr std::size_t maxPunkte = 16384;

    // Forgets the record; the next step starts a new one, flown under
    // `regeln`.
    void neu(const lander::Regeln& regeln = lander::freierFlug);
    // Adds a step; the first after neu() adds the lander before it, too.
    void schritt(const Schrittbild& bild);
    // Called after each pass of the after-landing timer: true, once, when a
    // flight has landed since the last call, to be reported.
    bool nachLandung();

    const std::vector<Messpunkt>& punkte() const { return m_punkte; }
    // Steps between two kept points: 1 until the record was thinned.
    std::size_t abstand() const { return m_abstand; }
    // Every step's inputs, for a replay: complete, unlike the points.
    const Eingaben& eingaben() const { return m_eingaben; }
    bool konsole() const { return m_konsole; }
    bool gelandet() const { return m_gelandet; }
    double g() const { return m_g; }

    // Exact over the whole flight, whatever was thinned.
    double hoechstGeschwindigkeit() const { return m_vmax; }
    double verbraucht() const { return m_verbraucht; }
    double fallschirmZeit() const { return m_fallschirmZeit; }
    int zuendungen() const { return m_zuendungen; }

private:
    // Keeps the point if its turn has come, or if it must be kept.
    void aufnehmen(const Messpunkt& punkt, bool behalten);

    std::vector<Messpunkt> m_punkte;
    Eingaben m_eingaben;
    lander::Regeln m_regeln;
    std::size_t m_abstand = 1;
    std::size_t m_zaehler = 0;  // points since the start, kept or not
    bool m_konsole = false;
    bool m_gelandet = false;
    bool m_gemeldet = false;
    double m_g = 0;
    double m_vmax = 0;
    double m_verbraucht = 0;
    double m_fallschirmZeit = 0;
    int m_zuendungen = 0;
    bool m_dueseZuvor = false;
};

// How a finished flight went, in the report's words.
struct Auswertung {
    enum class Urteil { Sicher, Absturz, Unterwegs };
    Urteil urteil = Urteil::Unterwegs;
    bool konsole = false;
    double landezeit = 0;       // s from the start to the touchdown
    double aufsetzen = 0;       // m/s at the touchdown
    double hoechstens = 0;      // m/s, the highest speed of the flight
    double verbraucht = 0;      // l burnt
    double uebrig = 0;          // l left
    double fallschirmZeit = 0;  // s under the deployed parachute
    int zuendungen = 0;         // burns: runs of steps with the thruster firing
    int note = 0;               // 1 (best) to 5; 0 where there is none
};

// Judged under the free flight's safe speed, or the one given.
Auswertung auswerten(const Flugschreiber& schreiber, double grenze = lander::sichereGeschwindigkeit);

// The grade of a safe landing: points for a soft touchdown and for fuel
// left, each from its table, summed; the grade is 5 less the points.
struct Notenstufe {
    double grenze;  // at most this speed (m/s), or at least this fuel (l)
    int punkte;
};
inline constexpr Notenstufe notenGeschwindigkeit[] = {{2.0, 2}, {8.0, 1}};
inline constexpr Notenstufe notenTreibstoff[] = {{5000.0, 2}, {1000.0, 1}};
int note(double aufsetzen, double uebrig);
// "sehr gut" to "mangelhaft".
QString notenwort(int note);

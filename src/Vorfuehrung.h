// The demonstration ("Vorführung"): the pilot flies the flight window by its
// own controls, step by step, so that the thruster switch, the throttle and
// the parachute button move on screen while the call-outs speak as in any
// flight. Any key or click in the flight window hands the flight to the
// player at once, who flies on from exactly that state. A flight the pilot
// flew any of never counts as a best.
#pragma once

#include "Katalog.h"
#include "Lander.h"
#include "Pilot.h"
#include "Wiederholung.h"

#include <QObject>

#include <optional>

class TForm1;
namespace ansagen {
class Ansager;
}

class Vorfuehrung : public QObject {
    Q_OBJECT

public:
    Vorfuehrung(TForm1& form, ansagen::Ansager& ansager);
    ~Vorfuehrung() override;

    // Starts the body's descent from the free flight's start, in the flight
    // window, with the pilot at the controls. The body must be the one the
    // menu has set the flight window up for.
    void starten(const Himmelskoerper& koerper);

    // Flies a replay in the flight window, from its own start under its own
    // rules, `tempo` (1, 2 or 4) times as fast as a flight; the controls move
    // as the hand that flew it moved them, and the console takes its
    // commands. It hands over as a demonstration does. `ablage` is where the
    // best it replays is kept.
    void wiederholen(const Wiederholung& wiederholung, const QString& ablage, int tempo);

    // The pilot, or a replay, has the controls.
    bool laeuft() const { return m_pilot.has_value() || m_wiederholung.has_value(); }
    // The flight under way, or the one last landed, was flown by the pilot,
    // all of it or until the player took over.
    bool geflogen() const { return m_stand != Stand::Keine; }
    // The player took the flight over.
    bool uebernommen() const { return m_stand == Stand::Uebernommen; }
    // Of those, a replay: the figures it was to end with, and where its best
    // is kept; none for the pilot's flights.
    const std::optional<Wiederholung>& wiederholung() const { return m_gespielt; }
    const QString& ablage() const { return m_ablage; }
    int tempo() const { return m_tempo; }

    // Hands the flight to the player: the pilot lets go of the controls.
    void uebergeben();

    // Says in the flight window, in the game's language, how the
    // demonstration stands; nothing when there is none.
    void beschriften();

signals:
    void begonnen();
    // The player took over, or the flight ended under the pilot.
    void beendet(bool uebernommen);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void nachSchritt(const lander::Flugschritt& schritt);
    void steuern();
    void beenden(bool uebernommen);
    void losfliegen(const lander::Regeln& regeln, const lander::Zustand* start);
    void nachspielen();

    enum class Stand { Keine, Fliegt, Uebernommen, Gelandet };

    TForm1& m_form;
    ansagen::Ansager& m_ansager;
    std::optional<pilot::Pilot> m_pilot;
    // The replay flying, and how far: the run and the step within it.
    std::optional<Wiederholung> m_wiederholung;
    std::optional<Wiederholung> m_gespielt;
    QString m_ablage;
    std::size_t m_lauf = 0;
    std::uint32_t m_imLauf = 0;
    int m_tempo = 1;
    int m_takt = 0;  // the step timer's own interval
    Stand m_stand = Stand::Keine;
    bool m_startet = false;
};

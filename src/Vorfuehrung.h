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

    // The pilot has the controls.
    bool laeuft() const { return m_pilot.has_value(); }
    // The flight under way, or the one last landed, was flown by the pilot,
    // all of it or until the player took over.
    bool geflogen() const { return m_stand != Stand::Keine; }
    // The player took the flight over.
    bool uebernommen() const { return m_stand == Stand::Uebernommen; }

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

    enum class Stand { Keine, Fliegt, Uebernommen, Gelandet };

    TForm1& m_form;
    ansagen::Ansager& m_ansager;
    std::optional<pilot::Pilot> m_pilot;
    Stand m_stand = Stand::Keine;
    bool m_startet = false;
};

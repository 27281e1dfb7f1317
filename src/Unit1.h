// The simulation window: the lander's state, the physics step and the
// instrument panel it is flown from.
#pragma once

#include "Lander.h"
#include "Unit2.h"
#include "vcl/Bars.h"
#include "vcl/Buttons.h"
#include "vcl/Form.h"
#include "vcl/Labels.h"
#include "vcl/Image.h"
#include "vcl/Meter.h"
#include "vcl/Timer.h"

// The lander's state lives in the window as its public fields, g first.
class TForm1 : public vcl::TForm, public lander::Zustand {
    Q_OBJECT

public:
    TForm1();

    // How often, at most, the instruments tell a screen reader their value.
    static constexpr int wertAbstandMs = 2000;

    vcl::TImage* Image1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* ausgabeZeit = nullptr;
    vcl::TLabel* ausgabeHoehe = nullptr;
    vcl::TLabel* ausgabeGeschwindigkeit = nullptr;
    vcl::TLabel* ausgabeTreibstoff = nullptr;
    vcl::TLabel* Meldung = nullptr;
    vcl::TMeter* GeschwindigkeitAnzeige = nullptr;
    vcl::TImage* PlanetAnzeige = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TLabel* Fallschirmlabel = nullptr;
    vcl::TImage* CrashBild = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TLabel* FallschirmNutzbarkeit = nullptr;
    vcl::TButton* startKnopf = nullptr;
    vcl::TCheckBox* treibstoffBox = nullptr;
    vcl::TButton* abbrechenKnopf = nullptr;
    vcl::TProgressBar* TreibstoffAnzeige = nullptr;
    vcl::TTrackBar* HoeheAnzeige = nullptr;
    vcl::TButton* resetKnopf = nullptr;
    vcl::TButton* FallschirmKnopf = nullptr;
    vcl::TStaticText* ProzentText = nullptr;
    vcl::TTrackBar* Schubregulierung = nullptr;
    vcl::TTimer* Timer1 = nullptr;
    vcl::TTimer* Timer3 = nullptr;
    vcl::TTimer* Timer2 = nullptr;
    // Beside the described panel, for the ways of playing other than the
    // free flight: the predicted touchdown speed of the training, and the
    // safe speed of a stage or a day's challenge. Hidden in the free flight.
    vcl::TLabel* ausgabeVorhersage = nullptr;
    vcl::TLabel* ausgabeGrenze = nullptr;
    // While the pilot flies a demonstration, and after the player took it
    // over; hidden otherwise.
    vcl::TLabel* ausgabeVorfuehrung = nullptr;

    // The rules of the flight under way, and those the next loading of the
    // start values brings in; both the free flight's unless a way of
    // playing sets others.
    lander::Regeln regeln;
    lander::Regeln regelnFuerStart;

    void FormCreate();
    void startKnopfClick();
    void abbrechenKnopfClick();
    void resetKnopfClick();
    void FallschirmKnopfClick();
    void PlanetAnzeigeClick();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();

    // zeit, hoehe, treibstoff, velocity and durchlauf back to a fresh descent
    // under regelnFuerStart, which become the flight's rules; g, the
    // parachute and the timers stay as they are.
    void startwerteLaden();
    // The parachute stowed, and both its labels say so in red: the state a
    // (re)start leaves it in.
    void fallschirmZuruecksetzen();

    // What the last step of berechnen did.
    const lander::Schritt& letzterSchritt() const { return m_letzterSchritt; }

signals:
    // The start values were loaded: a new flight begins.
    void startwerteGeladen();
    // A step was computed, before the display shows it.
    void schrittBerechnet(const lander::Flugschritt& schritt);
    // The step timer's tick is over: the display shows the step.
    void tickBeendet(const lander::Flugschritt& schritt);
    // The parachute button deployed the parachute.
    void fallschirmAusgefahren();
    // A pass of the after-landing timer is over; `feuerball` when it set
    // the crash picture burning.
    void landepauseBeendet(bool feuerball);

protected:
    void created() override;
    void languageChanged() override;

private:
    friend void berechnen();
    lander::Schritt m_letzterSchritt;
};

extern TForm1* Form1;

// What Meldung says while the lander flies, and its verdicts on the touchdown,
// as written (German); meldung() gives one in the language of the moment.
extern const QString meldungGlueck;
extern const QString meldungSicher;
extern const QString meldungAbsturz;
extern const QString meldungWunder;
QString meldung(const QString& text);

// How the read-outs write time, altitude, speed and fuel; whatever else
// shows these values writes them the same way.
extern const QString musterZeit;
extern const QString musterHoehe;
extern const QString musterGeschwindigkeit;
extern const QString musterTreibstoff;

// Advances the lander by one step of 0.1 s.
void berechnen();
// Writes the lander's state to the read-outs and gauges.
void ausgeben();

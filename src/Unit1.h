// The simulation window: the lander's state, the physics step and the
// instrument panel it is flown from.
#pragma once

#include "Unit2.h"
#include "vcl/Forms.h"
#include "vcl/Image.h"
#include "vcl/Meter.h"
#include "vcl/Timer.h"

namespace ansagen {
class Ansager;
}

class TForm1 : public vcl::TForm {
public:
    TForm1();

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

    void FormCreate();
    void startKnopfClick();
    void abbrechenKnopfClick();
    void resetKnopfClick();
    void FallschirmKnopfClick();
    void PlanetAnzeigeClick();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();

    // The lander's state. Speeds are positive towards the surface.
    double g = 0.0;           // m/s², set by the body choice
    double zeit = 0.0;        // s since the last (re)start
    double hoehe = 0.0;       // m above the surface
    double treibstoff = 0.0;  // l
    double velocity = 0.0;    // m/s
    bool fallschirm = false;  // parachute deployed
    bool durchlauf = false;   // the after-landing timer has made its first pass

    // zeit, hoehe, treibstoff, velocity and durchlauf back to a fresh descent;
    // g, the parachute and the timers stay as they are.
    void startwerteLaden();
    // The parachute stowed, and both its labels say so in red: the state a
    // (re)start leaves it in.
    void fallschirmZuruecksetzen();

    // Speaks for the window: the call-outs and the speaking keys.
    ansagen::Ansager* ansager = nullptr;

protected:
    void created() override;
};

extern TForm1* Form1;

// What Meldung says while the lander flies, and its verdicts on the touchdown.
extern const QString meldungGlueck;
extern const QString meldungSicher;
extern const QString meldungAbsturz;
extern const QString meldungWunder;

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

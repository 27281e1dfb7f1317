// What one step of the flight did, as the watchers of the flight (the
// recorder, the call-outs) see it: the lander before and after the step, and
// what the controls and the touchdown test made of it. They read this and
// never the window.
#pragma once

// The lander at one moment, in its own units.
struct Lage {
    double zeit = 0;        // s
    double hoehe = 0;       // m
    double velocity = 0;    // m/s, positive towards the surface
    double treibstoff = 0;  // l
};

struct Schrittbild {
    Lage vorher;
    Lage nachher;
    double g = 0;
    int schub = 1;             // throttle position, 1 to 20
    bool duese = false;        // before the step: thruster switch on and fuel above 0
    bool fallschirm = false;   // deployed; no step changes it
    bool befehl = false;       // a console command was carried out in the step
    bool gelandet = false;     // the step judged a touchdown
    bool fallschirmDa = true;  // the body has a parachute to use: its button is shown
};

// Flights the report's tests fly to their touchdown, through the windows as
// a player's controls would.
#pragma once

#include "testsupport.h"

#include <QtTest>

namespace testsupport {

// Flies on the body from the altitude at the speed, with the parachute
// pulled as soon as it can be, until the touchdown.
inline void fly(const QString& body, double hoehe, double velocity, bool schirm)
{
    testsupport::choose(body);
    Form3->Button2Click();
    Form1->hoehe = hoehe;
    Form1->velocity = velocity;
    Form1->startKnopfClick();
    while (Form1->Timer1->enabled()) {
        if (schirm && !Form1->fallschirm)
            Form1->FallschirmKnopfClick();
        Form1->treibstoffBox->setChecked(Form1->velocity > 60);
        Form1->Schubregulierung->setPosition(10);
        Form1->Timer1Timer();
    }
}

// Touches down on the body at the speed with the fuel left, from a fresh
// start, and lets the after-landing pass open the report.
inline void landen(const QString& body, double aufsetzen, double treibstoff)
{
    testsupport::choose(body);
    Form3->Button2Click();
    Form1->hoehe = 0.1;
    Form1->velocity = aufsetzen - Form1->g / 10;
    Form1->treibstoff = treibstoff;
    Form1->startKnopfClick();
    Form1->Timer1Timer();
    QVERIFY(!Form1->Timer1->enabled());
    Form1->Timer3Timer();
}

}  // namespace testsupport

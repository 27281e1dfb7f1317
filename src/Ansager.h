// Spoken read-outs for a player who flies by ear: what the speaking keys
// ask for, and the call-outs while descending (altitude marks, the parachute
// becoming usable, the fuel running low). Everything is said through the
// accessibility layer, so only a screen reader hears it.
#pragma once

#include "Unit1.h"

#include <QObject>
#include <QString>

#include <array>
#include <deque>
#include <functional>

namespace ansagen {

// The altitudes called out on the way down, in metres, highest first:
// every 10 km above 10 km, every 1000 m below, every 100 m below 1000 m.
inline constexpr std::array<int, 22> hoehenmarken = {40000, 30000, 20000, 10000, 9000, 8000, 7000, 6000,
                                                     5000,  4000,  3000,  2000,  1000, 900,  800,  700,
                                                     600,   500,   400,   300,   200,  100};
// The fuel levels called out, in per cent of a full tank.
inline constexpr std::array<int, 3> treibstoffmarken = {50, 20, 10};
// Nothing is called out sooner than this after the last thing said: the
// instruments' own pace.
inline constexpr int abstandMs = TForm1::wertAbstandMs;

// What a step from one altitude down to the next passes: the lowest mark m
// with vorher >= m > nachher, said as "Höhe: 9.000 m"; empty when it
// passes none.
QString hoehenansage(double vorher, double nachher);
// The same for the fuel, in litres: "Treibstoff: 20 %".
QString treibstoffansage(double vorher, double nachher);
// Watches the flight window's steps and calls out what they pass.
class Ansager : public QObject {
public:
    // Speaks for the flight window.
    explicit Ansager(TForm1& form);

    // Says the text now, and keeps the altitude bar quiet for a while so
    // that it is heard.
    void sagen(const QString& text);

    // Call-outs on or off; remembered between runs. On unless turned off.
    bool an() const { return m_an; }
    void setAn(bool an);

    // After every step of the step timer.
    void nachSchritt(const lander::Flugschritt& schritt);

    // Milliseconds on a steady clock, by which the call-outs keep their
    // spacing; a test flies a whole descent on a clock of its own.
    using Uhr = std::function<qint64()>;
    void setUhr(Uhr uhr);

private:
    bool hoertJemand() const;

    TForm1& m_form;
    bool m_an = true;
    std::deque<QString> m_warteschlange;
    Uhr m_uhr;
    qint64 m_gesagtUm = -1;  // by m_uhr; -1 before anything was said
};

}  // namespace ansagen

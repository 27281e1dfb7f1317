// When each call-out of a descent is said, for a player who flies by ear.
// It knows no window: it is told each step of the flight and each answer to
// the player, reads a clock, and hands what is to be said, when it is to be
// said, to whoever speaks.
//
// What must be heard (the altitude marks, the parachute becoming usable, the
// speed crossing the safe limit) is said in the step that crosses it, never
// later; the marks are chosen by the time they leave between them, so that a
// fast fall hears as many as it can follow. The fuel waits behind them: it
// is said only when nothing is being said and no mark is due before it is
// over, or, when the marks leave no room for it, right after one. The
// player's own questions are answered at once; a mark that the
// question cut short is said again after the answer, unless the next mark is
// so near that it would be stale by then.
#pragma once

#include "Lander.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace ansagen {

// The marks are altitudes of round numbers, chosen by the time they leave:
// a mark m is a multiple of the finest of these steps that leaves at least
// markenAbstandS seconds between marks at the speed the lander falls, and
// no less than a tenth of m (so that a slow descent high up is not talked
// through, while near the ground every 100 m, then 50, 20 and 10 m, are
// heard when the speed allows).
inline constexpr int markenSchritte[] = {10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 2500, 5000, 10000};
inline constexpr double markenAbstandS = 2.5;
inline constexpr int markenJeHoehe = 10;
inline constexpr int hoechsteMarke = 40000;
// Down to this altitude the marks tell the speed as well.
inline constexpr int markenMitGeschwindigkeit = 1000;
// The safe limit is told again only once the speed is this far beyond it.
inline constexpr double sicherHysterese = 1.0;  // m/s
// A fuel call-out that has found no room of its own for this long follows
// the next mark, in the same breath.
inline constexpr double treibstoffGeduldS = 5.0;
// The fuel levels called out, in per cent of a full tank.
inline constexpr int treibstoffmarken[] = {50, 20, 10};

// Whether the altitude is a mark at the speed.
bool istMarke(int hoehe, double velocity);
// The mark a step from one altitude down to the next passes, falling at the
// speed: the lowest with vorher >= m > nachher; none when it passes none,
// or climbs.
std::optional<int> hoehenmarke(double vorher, double nachher, double velocity);
// "Höhe: 9.000 m"; at and below 1000 m "800 m, 12 m/s".
QString hoehentext(int marke, double velocity);
// The fuel level a step passes, "Treibstoff: 20 %"; empty when none.
QString treibstoffansage(double vorher, double nachher);
// About how long a screen reader takes to say the text, in seconds.
double sprechdauer(const QString& text);

class Ansageplan {
public:
    // Milliseconds on a steady clock.
    using Uhr = std::function<qint64()>;
    using Sprecher = std::function<void(const QString& text)>;

    Ansageplan(Uhr uhr, Sprecher sprecher);

    // After each step of the flight, with what it changed.
    void schritt(const lander::Flugschritt& s);
    // The answer to the player's question or action: said at once.
    void antwort(const QString& text);
    // When something waits for its turn: the clock's time at which weiter()
    // should run; -1 when nothing waits.
    qint64 termin() const;
    // Says what waits, if its turn has come.
    void weiter();
    // Forgets what waits (nobody listens, or the call-outs are off).
    void leeren();

private:
    struct Gesagt {
        QString text;
        qint64 um = -1;  // by the clock; -1 for nothing yet
        double dauer = 0;
    };
    void sagen(const QString& text);
    // What the step crossed that must be heard, in the order it is said.
    QStringList mussGehoertWerden(const lander::Flugschritt& s);
    // Seconds until the next mark is due at the lander's last known speed.
    double bisZurNaechstenMarke() const;

    Uhr m_uhr;
    Sprecher m_sprecher;
    qint64 m_sprichtBis = -1;
    Gesagt m_pflicht;                     // the last of what must be heard
    std::optional<QString> m_treibstoff;  // waiting
    qint64 m_treibstoffSeit = -1;
    lander::Zustand m_lage;  // after the last step
    bool m_gehoert = false;  // a step has been heard
    bool m_faellt = false;
    bool m_unterSicher = false;  // below the safe limit, as last told
};

}  // namespace ansagen

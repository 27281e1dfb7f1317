// The game's sounds, made from nothing but arithmetic: the engine and the
// descent tone are synthesised live from what the flight asks for, the
// one-shot effects are computed once, the same every run. No recording of
// any kind goes into them.
#pragma once

#include <QMutex>

#include <array>
#include <cstdint>
#include <vector>

namespace sound {

// What the engine and the descent tone should do until the next flight step.
struct Lage {
    int schub = 0;            // throttle 1..20 while the thruster burns, 0 when it does not
    bool ton = false;         // descent tone on
    double tonHz = 0;         // its pitch
    double tonPeriode = 1.0;  // seconds from one beep to the next
};

enum class Effekt { Fallschirm, Aufsetzen, Absturz, Feuerball, Glocke, Treibstoffwarnung };
inline constexpr int effektAnzahl = 6;

// The descent tone's pitch for a speed (m/s, positive downwards): an octave
// higher for every tenfold speed, from 220 Hz when still; lower while climbing.
double tonHoehe(double velocity);
// Seconds between the descent tone's beeps at an altitude: quicker as the
// ground comes near.
double tonPeriode(double hoehe);

// Mixes the live sounds and the effects into one mono stream. The flight
// (GUI thread) sets and triggers; the sound output's thread renders. Every
// call holds the lock only for a copy of a few numbers.
class Synth {
public:
    static constexpr int rate = 22050;  // samples per second
    // How long the engine and the tone keep going after the last step asked
    // for them: a stopped clock or a closed flight silences them by itself.
    // Steps come every 100 ms and the output renders a few milliseconds at
    // a time, so this bridges a step that comes late by more than a step.
    static constexpr double halten = 0.25;
    // The sample value of 1.0. The mix never comes nearer to it than
    // `grenze`: a limiter takes the loud moments (a crash under a full
    // engine) down instead of clipping them.
    static constexpr double voll = 32767;
    static constexpr double grenze = 0.89;  // -1 dBFS
    // Each effect peaks at this, before the mix.
    static constexpr double effektSpitze = 0.7;
    // Each effect fades out over its last this many seconds: no click at its end.
    static constexpr double ausklang = 0.015;

    Synth();

    void setLage(const Lage& lage);
    void ausloesen(Effekt effekt);
    void setStumm(bool stumm);

    // Writes `frames` samples. Returns whether any of them is audible, so
    // that the output can sleep while the game is quiet.
    bool render(std::int16_t* out, int frames);

    // The effect's samples, -1..1.
    static const std::vector<float>& effekt(Effekt effekt);

private:
    struct Stimme {
        const std::vector<float>* samples;
        std::size_t pos;
    };

    QMutex m_lock;
    // Shared with the flight, under m_lock.
    Lage m_lage;
    long m_haltenRest = 0;  // samples the current Lage still holds
    bool m_stumm = false;
    std::vector<Effekt> m_neu;

    // The renderer's own.
    std::vector<Stimme> m_stimmen;
    double m_motorPegel = 0, m_motorRausch = 0, m_motorRausch2 = 0, m_motorPhase = 0;
    double m_tonPhase = 0, m_tonZeit = 0, m_tonPegel = 0;
    double m_gesamt = 1.0;
    double m_begrenzer = 1.0;  // the limiter's gain
    std::uint32_t m_zufall = 0x9e3779b9u;
};

}  // namespace sound

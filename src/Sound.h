// What the player hears, and when: the engine while the thruster burns, the
// parachute, the touchdown or crash, the fireball, the parachute chime, the
// fuel warning, and the descent tone that lets a flight be flown by ear.
// It hears what the flight window tells and never changes anything in it.
#pragma once

#include "Lander.h"
#include "Synth.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace vcl {
class AudioOut;
}

namespace sound {

// The settings key under which "sound on" is remembered.
inline const QString tonAnKey = QStringLiteral("Ton/an");

class Sound : public QObject {
    Q_OBJECT

public:
    // Milliseconds after start-up that the sound asks whether a screen reader runs.
    static constexpr int sinktonFrage = 500;

    // Reads whether sound is on from the settings (on when they cannot be
    // read); soon after, sets the descent tone as the desktop's screen
    // reader says, and follows it.
    Sound();
    ~Sound() override;

    // Plays through the system's sound output from now on. Until called,
    // the synth renders nothing anyone hears (the tests read it directly).
    void ausgabeStarten();
    vcl::AudioOut* ausgabe() const { return m_ausgabe.get(); }

    bool stumm() const { return m_stumm; }
    // Remembered between runs.
    void setStumm(bool stumm);
    bool sinkton() const { return m_sinkton; }
    void setSinkton(bool an);

    Synth& synth() { return m_synth; }

    // After each step of the flight, once the display shows it; the tick
    // benchmark calls it beside the step it times.
    void nachSchritt(const lander::Flugschritt& schritt);
    // The pilot worked the thruster switch or the throttle: heard at once,
    // not at the next step.
    void steuerung(bool fliegt, bool dueseAn, int schub);
    // The parachute button deployed the parachute.
    void fallschirmAusgefahren();
    // An after-landing pass is over; `feuerball` when it set the crash
    // picture burning.
    void nachLandepause(bool feuerball);

signals:
    void stummChanged(bool stumm);
    void sinktonChanged(bool an);

private:
    // Tells the synth what the engine and the descent tone should do now.
    void lageMelden();
    void ausloesen(Effekt effekt);

    Synth m_synth;
    std::unique_ptr<vcl::AudioOut> m_ausgabe;
    bool m_stumm = false;
    bool m_sinkton = false;
    // What the last step showed on the parachute label.
    bool m_nutzbar = false;
    // The flight as the last step left it, with the controls as they are now.
    lander::Flugschritt m_flug;
};

}  // namespace sound

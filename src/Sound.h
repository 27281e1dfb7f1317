// What the player hears, and when: the engine while the thruster burns, the
// parachute, the touchdown or crash, the fireball, the parachute chime, the
// fuel warning, and the descent tone that lets a flight be flown by ear.
// It watches the flight window and never changes anything in it.
#pragma once

#include "Synth.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class TForm1;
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

    // The one sound of the game, or nullptr before it exists.
    static Sound* instance();

    // Hooks into the flight window: after each step and each after-landing
    // pass, and after the parachute button.
    void beobachten(TForm1& form);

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

    // What the hook runs after each flight step; the tick benchmark calls it
    // beside the step it times.
    void nachSchritt();

signals:
    void stummChanged(bool stumm);
    void sinktonChanged(bool an);

private:
    // Tells the synth what the engine and the descent tone should do now.
    void lageMelden();
    void nachLandepause();
    void fallschirmPruefen();
    void ausloesen(Effekt effekt);

    Synth m_synth;
    std::unique_ptr<vcl::AudioOut> m_ausgabe;
    QPointer<TForm1> m_form;
    bool m_stumm = false;
    bool m_sinkton = false;
    // What the last look at the flight saw.
    bool m_fallschirm = false;
    bool m_nutzbar = false;
    double m_treibstoff = 0;
};

}  // namespace sound

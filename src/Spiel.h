// The game put together, in the one place that knows all its parts: the
// three windows, created in the program's order, and everything that watches
// the flight attached to the flight window's notifications in the order it
// must run (the recorder, the call-outs, the sound; the keys; the report).
// The windows know none of the watchers, and no watcher looks another up.
#pragma once

#include "Flugschreiber.h"
#include "Spielart.h"
#include "vcl/Application.h"

#include <QObject>

#include <memory>

namespace ansagen {
class Ansager;
}
namespace sound {
class Sound;
}
class Flugtasten;
class Spielleitung;
class Vorfuehrung;
struct Wertung;
struct Wiederholung;

class Spiel : public QObject {
    Q_OBJECT

public:
    struct Teile {
        // The tests of everything but the sound leave it out.
        bool ton = true;
        // The way to play and the challenge's date the command line asks for.
        Spielvorgabe vorgabe;
        // The body the pilot is to land on at once, for the player to watch:
        // its German name, as the catalogue keeps it.
        QString vorfuehrung;
    };

    // Tells the window library where the game's twice-size pictures are;
    // the constructor does it too, for whatever comes first.
    static void bilderAnmelden();

    // Needs the QApplication; creates Form3, Form1 and Form2.
    explicit Spiel(Teile teile);
    Spiel() : Spiel(Teile{}) {}
    ~Spiel() override;

    Flugschreiber& flugschreiber() { return m_schreiber; }
    ansagen::Ansager& ansager() { return *m_ansager; }
    Flugtasten& tasten() { return *m_tasten; }
    Spielleitung& leitung() { return *m_leitung; }
    Vorfuehrung& vorfuehrung() { return *m_vorfuehrung; }
    // None when left out.
    sound::Sound* ton() { return m_ton ? m_ton.get() : m_fremderTon; }
    // Lets a sound made elsewhere hear the flight, as the game's own does,
    // in place of it: for the tests that start the sound anew.
    void tonAnschliessen(sound::Sound& ton);

signals:
    // A landed flight went to the report, once, after its after-landing pass.
    void berichtet();

private:
    void tonVerbinden(sound::Sound& ton);
    void nachLandepause();
    Wertung vorfuehrungsWertung() const;
    Wertung wiederholungsWertung() const;
    void wiederholen(const QString& koerper, const Wiederholung& wiederholung, const QString& ablage, int tempo);

    vcl::TApplication m_application;
    Flugschreiber m_schreiber;
    std::unique_ptr<sound::Sound> m_ton;
    sound::Sound* m_fremderTon = nullptr;
    ansagen::Ansager* m_ansager = nullptr;  // the flight window's
    Flugtasten* m_tasten = nullptr;         // the flight window's
    Spielleitung* m_leitung = nullptr;
    Vorfuehrung* m_vorfuehrung = nullptr;  // the flight window's
};

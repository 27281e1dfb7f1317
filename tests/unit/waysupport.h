// Fixtures for the tests of the ways to play: a settings store of the test's
// own, a flight flown in the flight window by a plan or by letting it fall,
// and an answer to the question a button asks.
#pragma once

#include "Pilot.h"
#include "Settings.h"
#include "Spielleitung.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QTemporaryDir>

namespace waysupport {

// Points the game's settings store at a directory of its own, empty at
// every clear(): the tests never see a player's store, nor one another's.
class Ablage {
public:
    Ablage() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path()); }
    void clear() { settings::open()->clear(); }

private:
    QTemporaryDir m_dir;
};

// The game put together in one way to play, as `--mode` starts it.
inline Spiel::Teile in(Spielart art, std::optional<QDate> aufgabe = std::nullopt)
{
    return {.ton = false, .vorgabe = {.spielart = art, .aufgabe = aufgabe}};
}

// Flies the started flight in the flight window, step by step through the
// window's own tick, as the plan says, until it touches down (or the plan
// ends); then the after-landing pass runs, which reports a landing.
inline void fliegen(const std::vector<pilot::Bedienung>& plan)
{
    for (const pilot::Bedienung& zug : plan) {
        Form1->treibstoffBox->setChecked(zug.duese);
        Form1->Schubregulierung->setPosition(zug.schub);
        if (zug.fallschirm)
            Form1->FallschirmKnopfClick();
        Form1->Timer1Timer();
        if (Form1->letzterSchritt().aufgesetzt)
            break;
    }
    if (Form1->letzterSchritt().aufgesetzt)
        Form1->Timer3Timer();
}

// Lets the started flight fall with the engine off until it touches down.
inline void fallen()
{
    fliegen(std::vector<pilot::Bedienung>(100000));
}

// Starts the menu's body in the flight window and lands it safely by a
// plan found, headless, for the start the window has loaded.
inline void sicherLanden()
{
    Form3->Button2Click();
    const auto flug = pilot::landung(*Form1, Form1->regeln, !Form1->FallschirmKnopf->isHidden());
    if (!flug)
        qFatal("no landing found");
    fliegen(flug->eingaben);
}

// Answers the next question box that opens by the button given.
class Antwort : public QObject {
public:
    explicit Antwort(QMessageBox::StandardButton knopf) : m_knopf(knopf)
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                fragen << box->text();
                box->button(m_knopf)->click();
            }
        });
        m_poll.start();
    }

    QStringList fragen;

private:
    QMessageBox::StandardButton m_knopf;
    QTimer m_poll;
};

}  // namespace waysupport

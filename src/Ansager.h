// Spoken read-outs for a player who flies by ear: the answers to the keys,
// and the call-outs while descending, as Ansageplan decides them. Everything
// is said through the accessibility layer, so only a screen reader hears it.
#pragma once

#include "Ansageplan.h"
#include "Unit1.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace ansagen {

// The flight window's voice: the one place where the plan meets the window.
class Ansager : public QObject {
public:
    // Speaks for the flight window.
    explicit Ansager(TForm1& form);

    // The answer to the player's key: said now, whatever else is said.
    void sagen(const QString& text);

    // Call-outs on or off; remembered between runs. On unless turned off.
    bool an() const { return m_an; }
    void setAn(bool an);

    // After every step of the step timer.
    void nachSchritt(const lander::Flugschritt& schritt);

    // The plan's clock, milliseconds on a steady clock; a test flies a
    // whole descent on a clock of its own.
    void setUhr(Ansageplan::Uhr uhr);

private:
    bool hoertJemand() const;
    void sprechen(const QString& text);
    void wecken();

    TForm1& m_form;
    bool m_an = true;
    Ansageplan::Uhr m_uhr;
    std::unique_ptr<Ansageplan> m_plan;
    QTimer m_wecker;
};

}  // namespace ansagen

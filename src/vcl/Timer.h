// A timer as the windows use it: enabling a running timer leaves it running
// on its old schedule instead of restarting it.
#pragma once

#include "Layout.h"

#include <QObject>
#include <QTimer>

namespace vcl {

class TTimer : public QObject, public Persistent {
public:
    explicit TTimer(QObject* parent);
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;
    bool isWindowed() const override { return false; }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int interval() const { return m_timer.interval(); }
    void setInterval(int milliseconds);
    void setOnTimer(Handler handler) { m_onTimer = std::move(handler); }
    // A timer whose ticks need not be exact lets Qt move each by up to 5 %
    // of its interval, so that it wakes the program together with others.
    // Timers are exact unless told otherwise: the flight keeps wall-clock time.
    void setCoarse(bool coarse);

    // Milliseconds until the next tick, or -1 while disabled.
    int remainingTime() const { return m_timer.remainingTime(); }

private:
    void update();

    QTimer m_timer;
    bool m_enabled = true;
    Handler m_onTimer;
};

}  // namespace vcl

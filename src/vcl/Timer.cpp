#include "Timer.h"

#include "Layout.h"

namespace vcl {

TTimer::TTimer(QObject* parent) : QObject(parent)
{
    // Precise timers schedule each tick from the previous due time rather than
    // from when it was handled, so a flight keeps wall-clock time.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_onTimer)
            m_onTimer();
    });
    update();
}

bool TTimer::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Interval") {
        setInterval(value.toInt());
    } else if (key == u"Enabled") {
        setEnabled(value.toBool());
    } else if (key == u"OnTimer") {
        m_onTimer = eventHandler(value, handlers);
    } else {
        return false;
    }
    return true;
}

void TTimer::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    update();
}

void TTimer::setInterval(int milliseconds)
{
    if (m_timer.interval() == milliseconds)
        return;
    m_timer.setInterval(milliseconds);
    update();
}

void TTimer::setCoarse(bool coarse)
{
    const Qt::TimerType type = coarse ? Qt::CoarseTimer : Qt::PreciseTimer;
    if (m_timer.timerType() == type)
        return;
    m_timer.setTimerType(type);
    // A running timer takes the new type only when started again.
    if (m_timer.isActive())
        m_timer.start();
}

void TTimer::update()
{
    if (m_enabled && m_timer.interval() > 0)
        m_timer.start();
    else
        m_timer.stop();
}

}  // namespace vcl

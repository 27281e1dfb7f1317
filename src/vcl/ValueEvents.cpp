/*
 * Each change overwrites the stored value, then is told at once or left to a single-shot timer,
 * which tells whatever was stored last.
 */
#include "ValueEvents.h"

#include "Accessible.h"

#include <QAccessible>

#include <algorithm>

namespace vcl {

ValueEventPacer::ValueEventPacer(QObject* object) : m_object(object)
{
    m_pending.setSingleShot(true);
    m_pending.callOnTimeout([this] { tell(); });
}

void ValueEventPacer::setInterval(int milliseconds)
{
    m_interval = std::max(milliseconds, 0);
}

void ValueEventPacer::changed(const QVariant& value)
{
    m_value = value;
    if (m_pending.isActive())
        return;
    // With an interval of 500, a change 200 ms after the last telling waits 300 ms.
    const qint64 wait = m_sinceTold.isValid() ? m_interval - m_sinceTold.elapsed() : 0;
    if (wait > 0)
        m_pending.start(int(wait));
    else
        tell();
}

void ValueEventPacer::tell()
{
    accessibleValueChanged(m_object, m_value);
    // Nothing was told while nobody listened.
    if (m_interval > 0 && QAccessible::isActive())
        m_sinceTold.start();
}

}  // namespace vcl

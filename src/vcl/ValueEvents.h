// Value changes told to assistive technology no more often than a screen
// reader can take them.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QVariant>

class QObject;

namespace vcl {

// For an instrument whose value the program changes on every step: tells
// the first change at once, holds the following ones, and tells the latest
// when the interval is up. A screen reader that falls behind a flood of
// value changes drops what else there is to say, announcements included.
class ValueEventPacer {
public:
    explicit ValueEventPacer(QObject* object);

    // At most one value told in this many milliseconds; 0 (the default)
    // tells every change at once.
    void setInterval(int milliseconds);
    void changed(const QVariant& value);

private:
    void tell();

    QObject* m_object;
    int m_interval = 0;
    QVariant m_value;
    QElapsedTimer m_sinceTold;
    QTimer m_pending;
};

}  // namespace vcl

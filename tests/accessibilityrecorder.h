// What assistive technology is told, taken in a test without a screen
// reader: Qt passes accessibility events on only while the platform's side
// is active, which only a listening client makes it otherwise.
#pragma once

#include <QAccessible>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QVariantList>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace testsupport {

// Takes what assistive technology would be told while it lives, as if one
// listened: the texts of notifications shown (announcements) and the values
// that value-change events carry, read as a screen reader reads them.
class AccessibilityRecorder {
public:
    AccessibilityRecorder()
    {
        s_current = this;
        clock.start();
        QAccessible::installUpdateHandler(&record);
        // What a listening screen reader does to the platform's side.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    ~AccessibilityRecorder()
    {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        s_current = nullptr;
    }

    QStringList announcements;
    // When each was made, in milliseconds since the recorder started.
    QList<qint64> announcementTimes;
    // What each was said by, for reading its name later, as a screen
    // reader that falls behind does.
    QList<QPointer<QObject>> announcers;
    QElapsedTimer clock;
    // Per object, the values it was told to have, in order.
    QHash<QObject*, QVariantList> values;

private:
    static void record(QAccessibleEvent* event)
    {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (!s_current || !iface)
            return;
        if (event->type() == QAccessible::ObjectShow && iface->role() == QAccessible::Notification) {
            s_current->announcements << iface->text(QAccessible::Name);
            s_current->announcementTimes << s_current->clock.elapsed();
            s_current->announcers << event->object();
        }
        if (event->type() == QAccessible::ValueChanged && iface->valueInterface())
            s_current->values[event->object()] << iface->valueInterface()->currentValue();
    }
    static inline AccessibilityRecorder* s_current = nullptr;
};

}  // namespace testsupport

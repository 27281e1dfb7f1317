#include "Accessible.h"

#include <QAccessible>
#include <QList>

#include <algorithm>

namespace vcl {

void accessibleValueChanged(QObject* object, const QVariant& value)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(object, value);
    QAccessible::updateAccessibility(&event);
}

void accessibleDescriptionChanged(QObject* object)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(object, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void accessibleAnnounce(QObject* object)
{
    if (!QAccessible::isActive())
        return;
    // QLabel reports the new name itself.
    QAccessibleEvent shown(object, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void announce(QWidget* window, const QString& text)
{
    if (!QAccessible::isActive() || !window || text.isEmpty())
        return;
    window = window->window();
    // A screen reader may take its time over an announcement and read the
    // notification's name only then: one renamed meanwhile would be heard
    // with the newer text twice and the older not at all. So each
    // announcement gets a notification of its own, and one is used again
    // only after all the others, long after it was heard.
    QList<Announcer*> announcers;
    for (QObject* child : window->children())
        if (auto* announcer = dynamic_cast<Announcer*>(child))
            announcers << announcer;
    Announcer* announcer = nullptr;
    if (announcers.size() < announcerCount) {
        announcer = new Announcer(window);
    } else {
        announcer = *std::min_element(announcers.begin(), announcers.end(),
                                      [](Announcer* a, Announcer* b) { return a->serial < b->serial; });
    }
    static quint64 serial = 0;
    announcer->serial = ++serial;
    announcer->text = text;
    QAccessibleEvent renamed(announcer, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    // Screen readers present a notification as it appears. In a window not
    // on screen it stays hidden, so that the window brings no old
    // announcements with it when it shows; it is told all the same.
    if (window->isVisible()) {
        announcer->hide();
        announcer->show();
    } else {
        accessibleAnnounce(announcer);
    }
}

}  // namespace vcl

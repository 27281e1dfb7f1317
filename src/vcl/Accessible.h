// What the controls tell assistive technology (a screen reader, through
// AT-SPI or UI Automation) by way of Qt's accessibility layer: changed values
// and descriptions, and announcements. What it learns of each control is in
// AccessibleWidgets.h.
#pragma once

#include <QVariant>
#include <QWidget>

class QObject;

namespace vcl {

// Tell assistive technology that something it may be showing has changed.
// Qt passes events on only while assistive technology listens; until then
// these cost nothing.
void accessibleValueChanged(QObject* object, const QVariant& value);
void accessibleDescriptionChanged(QObject* object);
// A notification's text changed: screen readers present a notification when
// it (re)appears, so it is shown anew.
void accessibleAnnounce(QObject* object);
// Has a screen reader say the text, from the window the widget lies in, as
// a notification (Qt 6.4 has no announcement of its own). Nothing happens
// while no assistive technology listens.
void announce(QWidget* widget, const QString& text);
// How many announcements a screen reader may fall behind and still hear
// each in its own words: each window keeps this many notifications for
// them, named "vcl_announcer", and uses the longest unused.
inline constexpr int announcerCount = 16;

// Says what it is given, as a notification; it shows nothing on screen.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("vcl_announcer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        lower();
    }
    QString text;
    // The order of announcements, to find the longest unused.
    quint64 serial = 0;

protected:
    void paintEvent(QPaintEvent*) override {}
};

}  // namespace vcl

// What assistive technology (a screen reader, through AT-SPI or UI
// Automation) learns of our windows and of the controls we paint ourselves,
// by way of Qt's accessibility layer.
#pragma once

#include <QVariant>

class QObject;
class QWidget;

namespace vcl {

// Teaches Qt the roles, names, values and actions of our own classes; safe to
// call more than once.
void installAccessibility();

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

}  // namespace vcl

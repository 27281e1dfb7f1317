// What the player types or chooses: edit fields and drop-down lists.
#pragma once

#include "Control.h"

#include <QComboBox>
#include <QLineEdit>

namespace vcl {

class TEdit : public Control<QLineEdit> {
public:
    explicit TEdit(QWidget* parent);
    // Made this way, the field lays out its first, empty text in its
    // window's face: Qt's line edit lays it out in the application's default
    // face before it takes its own, which loads a face that nothing shows
    // (a quarter of a megabyte and half a millisecond before the menu's
    // first frame).
    static TEdit* make(QWidget* parent);
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;
    void setColor(TColor color) override;
};

// A drop-down list from which an item can only be chosen, not typed.
class TComboBox : public Control<QComboBox> {
public:
    explicit TComboBox(QWidget* parent);
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;

    // The chosen item's text; empty while nothing is chosen.
    QString text() const { return currentText(); }
};

}  // namespace vcl

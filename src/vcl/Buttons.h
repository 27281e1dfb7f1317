// What the player presses: buttons and check boxes.
#pragma once

#include "Control.h"

#include <QCheckBox>
#include <QPushButton>

namespace vcl {

class TButton : public Control<QPushButton> {
public:
    explicit TButton(QWidget* parent);
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
};

class TCheckBox : public Control<QCheckBox> {
public:
    explicit TCheckBox(QWidget* parent);
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;

    bool checked() const { return isChecked(); }

protected:
    // The whole rectangle toggles the box, caption or not.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace vcl

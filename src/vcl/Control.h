// What every control is made of: its Qt widget, the properties all controls
// share, and its place in the window's layout.
#pragma once

#include "Colors.h"
#include "Fonts.h"
#include "Layout.h"

#include <QPalette>
#include <QWidget>

namespace vcl {

// Properties every control shares: place, size, visibility, font, colour,
// tab order. Left/Top/Width/Height are in the window's client pixels.
class ControlState {
public:
    bool applyCommon(QWidget* widget, const QString& key, const LayoutValue& value);

    int tabOrder = -1;
    TColor color = clNone;
    TColor fontColor = clNone;
};

template <class QtBase>
class Control : public QtBase, public Persistent {
public:
    explicit Control(QWidget* parent) : QtBase(parent) {}

    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver&) override
    {
        if (key == u"Color") {
            setColor(colorFromName(value.toIdentifier()));
            return true;
        }
        if (key == u"Font.Color") {
            setFontColor(colorFromName(value.toIdentifier()));
            return true;
        }
        return m_state.applyCommon(this, key, value);
    }

    int tabOrder() const override { return m_state.tabOrder; }
    TColor color() const { return m_state.color; }
    TColor fontColor() const { return m_state.fontColor; }

    virtual void setColor(TColor color) { m_state.color = color; }
    void setFontColor(TColor color)
    {
        if (m_state.fontColor == color)
            return;
        m_state.fontColor = color;
        QPalette palette = QtBase::palette();
        const QColor c = toQColor(color);
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, c);
        QtBase::setPalette(palette);
    }

protected:
    ControlState m_state;
};

}  // namespace vcl

#include "Buttons.h"

namespace vcl {

// --- TButton

TButton::TButton(QWidget* parent) : Control<QPushButton>(parent)
{
    setAutoDefault(false);
}

bool TButton::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Caption")
        setCaption(value.toString());
    else if (key == u"OnClick")
        connect(this, &QPushButton::clicked, this, eventHandler(value, handlers));
    else
        return Control::setLayoutProperty(key, value, handlers);
    return true;
}

// --- TCheckBox

TCheckBox::TCheckBox(QWidget* parent) : Control<QCheckBox>(parent) {}

bool TCheckBox::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Caption")
        setText(value.toString());
    else if (key == u"Checked")
        setChecked(value.toBool());
    // A check box's click is its change of state, however it came: a mouse,
    // Space, or assistive technology's toggle action, which clicks nothing.
    else if (key == u"OnClick")
        connect(this, &QCheckBox::toggled, this, eventHandler(value, handlers));
    else
        return Control::setLayoutProperty(key, value, handlers);
    return true;
}

}  // namespace vcl

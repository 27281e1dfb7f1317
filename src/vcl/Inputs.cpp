#include "Inputs.h"

#include "Accessible.h"

#include <QAbstractItemView>
#include <QGuiApplication>

namespace vcl {

// --- TEdit

TEdit::TEdit(QWidget* parent) : Control<QLineEdit>(parent) {}

TEdit* TEdit::make(QWidget* parent)
{
    const QFont ownDefault = QGuiApplication::font();
    QGuiApplication::setFont(parent->font());
    auto* edit = new TEdit(parent);
    QGuiApplication::setFont(ownDefault);
    return edit;
}

bool TEdit::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Text")
        setText(value.toString());
    else if (key == u"BorderStyle")
        setFrame(value.toIdentifier() != u"bsNone");
    else
        return Control::setLayoutProperty(key, value, handlers);
    return true;
}

void TEdit::setColor(TColor color)
{
    Control::setColor(color);
    QPalette p = palette();
    p.setColor(QPalette::Base, toQColor(color));
    setPalette(p);
}

// --- TComboBox

TComboBox::TComboBox(QWidget* parent) : Control<QComboBox>(parent)
{
    setEditable(false);
    // With its list closed, the arrow keys change the chosen item in place,
    // and Qt tells assistive technology only in ways screen readers
    // disregard for a list that keeps its own name: so it is said.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (hasFocus() && !view()->isVisible())
            announce(this, currentText());
    });
}

bool TComboBox::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"Items.Strings" && count() == value.items.size()) {
        // The same items in another language: the choice stays.
        for (int i = 0; i < count(); ++i)
            setItemText(i, value.items[i]);
    } else if (key == u"Items.Strings") {
        clear();
        addItems(value.items);
        setCurrentIndex(-1);
    } else if (key == u"ItemIndex") {
        setCurrentIndex(value.toInt());
    } else if (key == u"Style" || key == u"DragMode" || key == u"DragKind" || key == u"ItemHeight") {
        // A list that only offers its items is what Qt's combo box is when not
        // editable; docking by drag has no counterpart here.
    } else if (key == u"OnChange") {
        connect(this, &QComboBox::activated, this, [handler = eventHandler(value, handlers)](int) { handler(); });
    } else {
        return Control::setLayoutProperty(key, value, handlers);
    }
    return true;
}

}  // namespace vcl

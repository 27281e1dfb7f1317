/*
 * Translates a layout's text properties as they are applied, and again when the language changes.
 * applied() keeps the untranslated property beside the text handed out; retranslate() compares
 * that text with what the element shows now and replaces it only where the two still agree. It
 * must run after the new translators are installed.
 */
#include "Translation.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

namespace vcl {

namespace {

QStringList texts(const LayoutValue& value)
{
    // A single text becomes a list of one, so both kinds compare directly with what shownNow
    // returns.
    return value.kind == LayoutValue::Kind::List ? value.items : QStringList{value.text};
}

// What the element shows now for a text property; empty where it cannot
// tell, and the text is then simply given again.
QStringList shownNow(QObject* element, const QString& key)
{
    auto* widget = qobject_cast<QWidget*>(element);
    if (!widget)
        return {};
    // An empty name still gives a list of one, so a text the program has cleared counts as
    // replaced, not as unknown.
    if (key == u"AccessibleName")
        return {widget->accessibleName()};
    if (key == u"Items.Strings") {
        auto* list = qobject_cast<QComboBox*>(widget);
        QStringList items;
        for (int i = 0; list && i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }
    if (key != u"Caption")
        return {};
    if (widget->isWindow())
        return {widget->windowTitle()};
    if (auto* label = qobject_cast<QLabel*>(widget))
        return {label->text()};
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return {button->text()};
    return {};
}

}  // namespace

LayoutValue LayoutTexts::translated(const LayoutValue& source) const
{
    LayoutValue value = source;
    auto translate = [this](const QString& text) {
        // Text without a translation comes back unchanged from Qt.
        return isTranslatable(text) ? QCoreApplication::translate(m_context.constData(), text.toUtf8().constData())
                                    : text;
    };
    if (value.kind == LayoutValue::Kind::String)
        value.text = translate(value.text);
    else if (value.kind == LayoutValue::Kind::List)
        for (QString& item : value.items)
            item = translate(item);
    return value;
}

LayoutValue LayoutTexts::applied(QObject* element, Persistent& target, const LayoutProperty& property)
{
    if (!isTextProperty(property.key))
        return property.value;
    const LayoutValue value = translated(property.value);
    m_entries.push_back({element, &target, property, texts(value)});
    return value;
}

void LayoutTexts::retranslate(HandlerResolver& handlers)
{
    for (Entry& entry : m_entries) {
        // The target is a plain pointer and tells nothing of its end; the QPointer beside it does,
        // so it is checked before the target is used.
        if (!entry.element)
            continue;
        const QStringList now = shownNow(entry.element, entry.source.key);
        // Lists compare as a whole: one item changed by the program keeps the entire list from
        // being replaced.
        if (!now.isEmpty() && now != entry.shown)
            continue;
        // Starts from the source text again, since translations are looked up by it and not by the
        // previous language's words.
        const LayoutValue value = translated(entry.source.value);
        entry.target->setLayoutProperty(entry.source.key, value, handlers);
        // Without this, the next change of language would take our own text for the program's and
        // leave it.
        entry.shown = texts(value);
    }
}

}  // namespace vcl

// A window's layout texts in the language of the moment. The layouts are
// written in German; each text goes through Qt's translators in the context
// of the window's class ("TForm3"), as tr() in that class does, so that a
// text the layout gives and the same text set by the window's code share
// one translation.
#pragma once

#include "Layout.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

namespace vcl {

class LayoutTexts {
public:
    explicit LayoutTexts(QByteArray context) : m_context(std::move(context)) {}

    // The value to apply for a property of an element: a text property
    // translated, and remembered for the next change of language; any other
    // property as it is.
    LayoutValue applied(QObject* element, Persistent& target, const LayoutProperty& property);

    // Gives the remembered texts the current language. A text the program
    // has replaced since the layout gave it (a read-out, a verdict) is left
    // to the program.
    void retranslate(HandlerResolver& handlers);

private:
    struct Entry {
        QPointer<QObject> element;
        Persistent* target;
        LayoutProperty source;
        QStringList shown;  // what the element was given
    };

    LayoutValue translated(const LayoutValue& source) const;

    QByteArray m_context;
    QList<Entry> m_entries;
};

}  // namespace vcl

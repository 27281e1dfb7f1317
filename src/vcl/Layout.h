// Declarative window layouts: a small text format in the style of classic
// form files, read when a window is created.
//
//   object Form1: TForm1
//     Caption = 'Kraterfahrtssimulation'
//     OnCreate = FormCreate
//     object startKnopf: TButton
//       Left = 654
//       OnClick = startKnopfClick
//     end
//   end
//
// Values are integers, 'quoted strings' ('' inside for a quote, UTF-8),
// identifiers (True, clRed, mlCirc90) and lists in parentheses.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace vcl {

// Thrown for a layout that does not parse, names an unknown class, property,
// element or handler, or leaves a declared element unbound.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LayoutValue {
    enum class Kind { Integer, String, Identifier, List };
    Kind kind = Kind::Integer;
    long long integer = 0;
    QString text;       // the string or identifier
    QStringList items;  // the list's strings or identifiers

    int toInt() const;
    bool toBool() const;
    QString toString() const;
    QString toIdentifier() const;
};

struct LayoutProperty {
    QString key;
    LayoutValue value;
    int line = 0;
};

struct LayoutObject {
    QString name;
    QString className;
    QList<LayoutProperty> properties;
    QList<LayoutObject> children;
    int line = 0;
};

LayoutObject parseLayout(const QString& text);

// Whether a property holds text that the player reads or hears (a caption,
// a list's items, an accessible name): the window translates it in its
// class's context. The layouts' texts are German.
bool isTextProperty(const QString& key);
// Whether a text is words to translate at all: "0%" or "" are not.
bool isTranslatable(const QString& text);

using Handler = std::function<void()>;

// Runs an event handler behind the one boundary that reports any exception
// (Application's message box) so that nothing unwinds through Qt.
void dispatch(const Handler& handler);

// Gives elements the handlers their event properties name.
class HandlerResolver {
public:
    virtual ~HandlerResolver() = default;
    // Throws LayoutError when no handler of that name exists.
    virtual Handler resolveHandler(const QString& name) = 0;
};

// The handler a layout names for an event, bound behind dispatch's boundary.
Handler eventHandler(const LayoutValue& value, HandlerResolver& handlers);

// Implemented by every element a layout can create, and by the window itself.
class Persistent {
public:
    virtual ~Persistent() = default;
    // Returns false for a property this element does not know.
    virtual bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) = 0;
    // Windowed controls stack above pictures, labels and gauges.
    virtual bool isWindowed() const { return true; }
    // Position in the window's keyboard focus chain; -1 for none.
    virtual int tabOrder() const { return -1; }
};

}  // namespace vcl

// Shared fixtures for the test programs.
#pragma once

#include "Pilot.h"
#include "Spiel.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "vcl/Format.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QRect>
#include <QTimer>

#include <memory>

namespace testsupport {

// The game's three windows and their watchers, put together as the program
// puts them together (with or without its sound), with German separators so
// that read-outs compare the same under every C locale.
class GameWindows {
public:
    // The free flight unless asked otherwise, whatever the store remembers.
    explicit GameWindows(Spiel::Teile teile = {.ton = false, .vorgabe = {.spielart = Spielart::Frei}})
        : m_spiel(prepared(teile))
    {
        s_current = this;
    }
    ~GameWindows()
    {
        m_spiel.reset();
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
        Form4 = nullptr;
        s_current = nullptr;
    }

    Spiel& spiel() { return *m_spiel; }
    static GameWindows* current() { return s_current; }

private:
    static std::unique_ptr<Spiel> prepared(Spiel::Teile teile)
    {
        vcl::FormatSettings() = vcl::TFormatSettings::german();
        return std::make_unique<Spiel>(teile);
    }

    std::unique_ptr<Spiel> m_spiel;
    static inline GameWindows* s_current = nullptr;
};

// The recorder of the game the test has put together.
inline Flugschreiber& flugschreiber()
{
    return GameWindows::current()->spiel().flugschreiber();
}

// Records, and then closes, every message box that opens while it lives:
// the application's report of an exception runs a modal box.
class MessageBoxCatcher : public QObject {
public:
    MessageBoxCatcher()
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                icons << box->icon();
                box->accept();
            }
        });
        m_poll.start();
    }

    QStringList texts;
    QList<QMessageBox::Icon> icons;

private:
    QTimer m_poll;
};

// Binds no handler at all: for an element set up from layout properties
// without a window behind it, where any event binding is a mistake.
struct NoHandlers : vcl::HandlerResolver {
    vcl::Handler resolveHandler(const QString& name) override
    {
        throw vcl::LayoutError("no handler " + name.toStdString());
    }
};

// Picks a body in the main menu's list, as a player's choice in its popup
// does: the item becomes current and the list reports it as activated.
inline void choose(const QString& name)
{
    vcl::TComboBox* list = Form3->PlanetenAuswahl;
    list->setCurrentIndex(list->findText(name));
    emit list->activated(list->currentIndex());
}

// A player who flies as the pilot would, from where the flight window
// stands, by its controls, to the touchdown; true when it landed safely.
inline bool flyAsThePilot(bool parachute)
{
    const pilot::Flug plan = pilot::fliegen(*Form1, Form1->regeln, parachute);
    Form1->startKnopfClick();
    for (const pilot::Bedienung& hand : plan.eingaben) {
        Form1->treibstoffBox->setChecked(hand.duese);
        Form1->Schubregulierung->setPosition(hand.schub);
        if (hand.fallschirm)
            Form1->FallschirmKnopfClick();
        Form1->Timer1Timer();
    }
    return plan.sicher && !Form1->Timer1->enabled();
}

// The widgets of `expected` in the order the focus chain visits them,
// starting from the first; widgets not in `expected` are skipped.
inline QList<QWidget*> focusOrder(const QList<QWidget*>& expected)
{
    QList<QWidget*> order;
    QWidget* widget = expected.first();
    do {
        if (expected.contains(widget) && !order.contains(widget))
            order << widget;
        widget = widget->nextInFocusChain();
    } while (widget != expected.first());
    return order;
}

// A game window's layout as the program reads it ("Unit1" for the
// simulation window's).
inline vcl::LayoutObject gameLayout(const QString& unit)
{
    QFile file(QStringLiteral(":/layouts/%1.form").arg(unit));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no layout %s", qPrintable(unit));
    return vcl::parseLayout(QString::fromUtf8(file.readAll()));
}

// A property's whole-number value; `absent` where the object lacks it.
inline int layoutInt(const vcl::LayoutObject& object, const QString& key, int absent = -1)
{
    for (const vcl::LayoutProperty& property : object.properties)
        if (property.key == key)
            return property.value.toInt();
    return absent;
}

// An element's rectangle in its window's client area, as its layout places it.
inline QRect layoutRect(const QString& unit, const QString& element)
{
    for (const vcl::LayoutObject& child : gameLayout(unit).children)
        if (child.name == element)
            return {layoutInt(child, QStringLiteral("Left")), layoutInt(child, QStringLiteral("Top")),
                    layoutInt(child, QStringLiteral("Width")), layoutInt(child, QStringLiteral("Height"))};
    qFatal("%s has no element %s", qPrintable(unit), qPrintable(element));
    return {};
}

// A window's client size as its layout gives it, directly or through its
// outer size.
inline QSize layoutClientSize(const QString& unit)
{
    const vcl::LayoutObject window = gameLayout(unit);
    const int width = layoutInt(window, QStringLiteral("ClientWidth"));
    const int height = layoutInt(window, QStringLiteral("ClientHeight"));
    return {width >= 0 ? width : layoutInt(window, QStringLiteral("Width")) - vcl::TForm::FrameWidth,
            height >= 0 ? height : layoutInt(window, QStringLiteral("Height")) - vcl::TForm::FrameHeight};
}

}  // namespace testsupport

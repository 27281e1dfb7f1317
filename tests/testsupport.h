// Shared fixtures for the test programs.
#pragma once

#include "Unit3.h"
#include "vcl/Format.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <memory>

namespace testsupport {

// The game's three windows, created as the program creates them, with German
// separators so that read-outs compare the same under every C locale.
class GameWindows {
public:
    GameWindows()
    {
        vcl::FormatSettings() = vcl::TFormatSettings::german();
        m_app.Initialize();
        m_app.setMainFormOnTaskBar(true);
        m_app.CreateForm(Form3);
        m_app.CreateForm(Form1);
        m_app.CreateForm(Form2);
    }
    ~GameWindows()
    {
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
        Form4 = nullptr;
    }

private:
    vcl::TApplication m_app;
};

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

}  // namespace testsupport

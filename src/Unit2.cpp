/*
 * Takes a typed word, checks it against a fixed command list and leaves a match in konsoleBefehl,
 * where it waits to be carried out. The constructor registers the controls and handlers by name,
 * and the click handler works through those controls. Alongside this, created() tracks which
 * window last had the focus, so that Escape can return to it.
 */
#include "Unit2.h"

#include <QGuiApplication>
#include <QShortcut>
#include <QWindow>

#include <algorithm>

TForm2* Form2 = nullptr;

TForm2::TForm2() : TForm(QStringLiteral("TForm2"), QStringLiteral(":/layouts/Unit2.form"))
{
    field(QStringLiteral("Bild"), Bild);
    field(QStringLiteral("AusgabeLabel"), AusgabeLabel);
    field(QStringLiteral("KonsoleEingabe"), KonsoleEingabe);
    field(QStringLiteral("Button1"), Button1);
    handler(QStringLiteral("FormCreate"), &TForm2::FormCreate);
    handler(QStringLiteral("Button1Click"), &TForm2::Button1Click);
}

void TForm2::created()
{
    // Escape puts the console away, as it closes a dialog, and gives the keys
    // back to the window the player came from; a pending command stays, as
    // it does when the window is closed.
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* fenster) {
        // The focus window is null while another application has the focus; skipping null keeps
        // the last window remembered.
        if (fenster && fenster != windowHandle())
            m_zuvor = fenster;
    });
    auto* schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    schliessen->setContext(Qt::WindowShortcut);
    QObject::connect(schliessen, &QShortcut::activated, this, [this] {
        close();
        // The QPointer turns null if that window has been destroyed.
        if (m_zuvor && m_zuvor->isVisible())
            m_zuvor->requestActivate();
    });
}

void TForm2::FormCreate()
{
    Bild->setAnimate(true);
    setDoubleBuffered(true);
}

void TForm2::Button1Click()
{
    const QString eingabe = KonsoleEingabe->text();
    // The match is exact: "Win", "win " and empty input are all refused.
    if (std::find(konsoleBefehle.begin(), konsoleBefehle.end(), eingabe) != konsoleBefehle.end()) {
        // One slot, no queue: "fuel" then "win" before it is emptied leaves only "win".
        konsoleBefehl = eingabe;
        KonsoleEingabe->clear();
        AusgabeLabel->setTranslatedCaption("TForm2",
                                           QString::fromUtf8(QT_TRANSLATE_NOOP("TForm2", "Kommando akzeptiert!")));
    } else {
        // The typed text stays for correction, and a command already pending is kept.
        AusgabeLabel->setTranslatedCaption("TForm2",
                                           QString::fromUtf8(QT_TRANSLATE_NOOP("TForm2", "Kommando unbekannt!")));
    }
}

// The flight window's keys: one table, from which the window's shortcuts
// and its key overview (F1) are made and against which the help document
// and the manual pages are checked.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <vector>

class QMessageBox;
class QWidget;
class TForm1;
class Flugtasten;
namespace ansagen {
class Ansager;
}
namespace sound {
class Sound;
}

struct Flugtaste {
    // The first is the one the overview and the help show.
    QList<QKeySequence> tasten;
    // What it does, in German, as the help says it.
    QString beschreibung;
    // The control the key stands for, or none: while that control is
    // hidden or disabled, the key does nothing.
    QWidget* (*steuerelement)(TForm1& form);
    // Does what the control does, through the same handler.
    void (*aktion)(Flugtasten& tasten);
};

// Every key of the flight window, in the order the overview lists them.
const std::vector<Flugtaste>& flugtasten();

// What the key does, in the game's language, as the overview and the help
// in that language say it.
QString beschreibung(const Flugtaste& taste);

// How a key is written in the overview and the help: "H", "+", "F1".
QString tastenname(const Flugtaste& taste);

// The overview: a key and what it does, one a line.
QString tastenuebersicht();

// The flight window's keys at work: every row a shortcut of that window,
// active only while it is, so typing in the console never sets one off.
class Flugtasten : public QObject {
    Q_OBJECT

public:
    // `ton` may be none: then M and V do nothing.
    Flugtasten(TForm1& form, ansagen::Ansager& ansager, sound::Sound* ton);

    TForm1& form;
    ansagen::Ansager& ansager;
    sound::Sound* ton;

    // Says the text through the window's call-outs.
    void sagen(const QString& text);

signals:
    // B: the player asks for the last landing's report.
    void berichtGewuenscht();
};

// The main menu's keys: F1 shows the same overview, B the report.
class Menuetasten : public QObject {
    Q_OBJECT

public:
    explicit Menuetasten(QWidget& menue);

signals:
    // B: the player asks for the last landing's report.
    void berichtGewuenscht();
};

// Shows the overview over the window (once, however often asked); it closes
// with Ok or Escape.
QMessageBox* tastenuebersichtZeigen(QWidget& fenster);

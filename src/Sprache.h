// The game's language: German, as its texts are written, or English. Which
// one the desktop asks for, the player's choice in the main menu (kept in
// the settings), and the translators that go with it: the game's own
// catalogue, built into the program, and Qt's for its dialogs and buttons.
// Numbers keep following the desktop's regional settings whatever the
// language (vcl::FormatSettings).
#pragma once

#include <QString>
#include <QStringList>

namespace sprache {

enum class Sprache { Deutsch, Englisch };
// What the player chose: the desktop's language, or one of the two.
enum class Wahl { System, Deutsch, Englisch };

// The language for the desktop's languages, most wanted first (as
// QLocale::uiLanguages lists them): the first German or English one wins;
// any other language gives English, and none at all (the C or POSIX
// locale) German.
Sprache ausSystem(const QStringList& uiLanguages);
// The language a choice stands for on this desktop.
Sprache fuer(Wahl wahl);

// The choice kept in the settings; System when none is kept or it is
// not one of the three.
Wahl gespeichert();
void speichern(Wahl wahl);

// Installs the translators for the language in place of the last ones;
// the windows hear of it (QEvent::LanguageChange). A game catalogue that
// cannot be loaded leaves the game in German, with one warning on standard
// error. `katalog` names the game's English catalogue: the built-in one
// unless a test gives another. Returns the language now in force.
Sprache einstellen(Sprache sprache, const QString& katalog = {});
Sprache aktuell();

// A text of the game's catalogue in the language the game is about to
// speak, before there is an application to install translators in (the
// command line's answers): `text` as tr() in `context` finds it. Once the
// application exists, as its translators give it.
QString vorab(const char* context, const char* text);

// The language's code, "de" or "en".
QString kuerzel(Sprache sprache);

}  // namespace sprache

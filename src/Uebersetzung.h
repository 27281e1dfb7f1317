// The language the game speaks to the player, and the catalogues that make
// Qt's own texts (file dialogs, message boxes, standard buttons) speak it
// too. The game's own texts are German, the language they are written in.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace uebersetzung {

// The language the player reads, as a code ("de", "fr"): the first of the
// desktop's interface languages; German where none is set (C, POSIX).
QString sprache(const QStringList& oberflaechenSprachen);

// Installs Qt's catalogue for the player's language into the application;
// false where the system has none (the texts stay Qt's English).
bool laden(QCoreApplication& app);

}  // namespace uebersetzung

// Opening a document in the application the desktop associates with it.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vcl {

// What is known of a request to open a document once it is made.
enum class ShellResult {
    Requested,      // the desktop was asked; whatever it opens says the rest
    NoFile,         // there is no such file
    NoApplication,  // the desktop associates no application with the file
};

// Asks the desktop to open the file (resolved against the current
// directory) for the given window: the Windows shell's "open" verb, or the
// desktop's opener elsewhere; never through a command line. The request is
// made whatever the file, as the game always made it; what is returned says
// whether it can come to anything, for whoever wants to tell the player.
ShellResult ShellOpen(QWidget* parent, const QString& fileName);

// Whether the desktop associates an application with the file's kind: on
// Windows the registry's association of its extension, elsewhere the
// freedesktop.org associations of its MIME type (mimeapps.list, the
// applications' desktop entries).
bool hasAssociatedApplication(const QString& path);

// Replaces the desktop's opener, for tests that must not start a viewer.
// An empty function puts the real opener back.
void setShellOpener(std::function<void(const QString& absolutePath)> opener);

}  // namespace vcl

// Opening a document in the application the desktop associates with it.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vcl {

// Asks the desktop to open the file (resolved against the current
// directory) for the given window: the Windows shell's "open" verb, or the
// desktop's opener elsewhere; never through a command line. The result is
// not examined: a missing file or application shows nothing.
void ShellOpen(QWidget* parent, const QString& fileName);

// Replaces the desktop's opener, for tests that must not start a viewer.
// An empty function puts the real opener back.
void setShellOpener(std::function<void(const QString& absolutePath)> opener);

}  // namespace vcl

// The program's own modules, loaded only once what they serve is needed, so
// that their libraries cost start-up nothing.
#pragma once

#include <QLibrary>
#include <QString>

namespace vcl {

// Loads the module `name` (without its suffix) into `library` and resolves
// `symbol`; nullptr when either fails. The module lies beside the program
// or, in a build tree, in src/ beside the tests' and benchmarks' directories.
QFunctionPointer resolveModule(QLibrary& library, const QString& name, const char* symbol);

}  // namespace vcl

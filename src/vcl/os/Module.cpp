/*
 * Finds a module on disk at run time, stopping at the first path that loads, so a copy beside the
 * program wins.
 */
#include "Module.h"

#include <QCoreApplication>

namespace vcl {

QFunctionPointer resolveModule(QLibrary& library, const QString& name, const char* symbol)
{
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& path : {dir + u'/' + name, dir + QStringLiteral("/../src/") + name}) {
        library.setFileName(path);
        if (library.load())
            break;
    }
    return library.resolve(symbol);
}

}  // namespace vcl

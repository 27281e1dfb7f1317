#include "Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#endif

namespace vcl {

namespace {

std::function<void(const QString&)>& opener()
{
    static std::function<void(const QString&)> replacement;
    return replacement;
}

}  // namespace

void setShellOpener(std::function<void(const QString&)> replacement)
{
    opener() = std::move(replacement);
}

void ShellOpen(QWidget* parent, const QString& fileName)
{
    const QString path = QDir::current().absoluteFilePath(fileName);
    if (opener()) {
        opener()(path);
        return;
    }
#ifdef Q_OS_WIN
    const HWND window = parent ? reinterpret_cast<HWND>(parent->winId()) : nullptr;
    // The absolute path: given a bare name, the shell would look in the
    // program's own folder and along the search path before the current one.
    const QString nativePath = QDir::toNativeSeparators(path);
    ShellExecuteW(window, L"open", reinterpret_cast<const wchar_t*>(nativePath.utf16()), nullptr, nullptr,
                  SW_SHOWNORMAL);
#else
    Q_UNUSED(parent);
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

}  // namespace vcl

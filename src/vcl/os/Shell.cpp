#include "Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#include <shlwapi.h>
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

ShellResult ShellOpen(QWidget* parent, const QString& fileName)
{
    const QString path = QDir::current().absoluteFilePath(fileName);
    const ShellResult result = !QFileInfo(path).isFile()       ? ShellResult::NoFile
                             : !hasAssociatedApplication(path) ? ShellResult::NoApplication
                                                               : ShellResult::Requested;
    if (opener()) {
        opener()(path);
        return result;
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
    // False only when the desktop's opener itself could not be started.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)) && result == ShellResult::Requested)
        return ShellResult::NoApplication;
#endif
    return result;
}

#ifdef Q_OS_WIN
bool hasAssociatedApplication(const QString& path)
{
    const QString extension = QLatin1Char('.') + QFileInfo(path).suffix();
    DWORD length = 0;
    const HRESULT found =
        AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN, ASSOCSTR_COMMAND,
                          reinterpret_cast<const wchar_t*>(extension.utf16()), L"open", nullptr, &length);
    return (found == S_OK || found == S_FALSE) && length > 0;
}
#endif

}  // namespace vcl

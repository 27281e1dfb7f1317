/* Starts the program of a shortcut (.lnk) as the Start menu does: with the
 * shortcut's arguments, in its working folder. Unlike Wine's "start /wait",
 * it ends with the program's own exit code, so that a caller sees a crash.
 *   run-shortcut.exe SHORTCUT.lnk
 */
#define COBJMACROS
#include <windows.h>
#include <shlobj.h>
#include <stdio.h>
#include <wchar.h>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        fwprintf(stderr, L"usage: run-shortcut.exe SHORTCUT.lnk\n");
        return 2;
    }
    if (FAILED(CoInitialize(NULL)))
        return 2;
    IShellLinkW* link = NULL;
    IPersistFile* file = NULL;
    wchar_t program[MAX_PATH], arguments[4096], folder[MAX_PATH];
    if (FAILED(CoCreateInstance(&CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER, &IID_IShellLinkW, (void**)&link))
        || FAILED(IShellLinkW_QueryInterface(link, &IID_IPersistFile, (void**)&file))
        || FAILED(IPersistFile_Load(file, argv[1], STGM_READ))
        || FAILED(IShellLinkW_GetPath(link, program, MAX_PATH, NULL, 0))
        || FAILED(IShellLinkW_GetArguments(link, arguments, 4096))
        || FAILED(IShellLinkW_GetWorkingDirectory(link, folder, MAX_PATH))) {
        fwprintf(stderr, L"run-shortcut: cannot read %ls\n", argv[1]);
        return 2;
    }
    static wchar_t command[MAX_PATH + 4096 + 4];
    swprintf(command, sizeof command / sizeof *command, L"\"%ls\" %ls", program, arguments);
    STARTUPINFOW startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(program, command, NULL, NULL, FALSE, 0, NULL, folder[0] ? folder : NULL, &startup, &process)) {
        fwprintf(stderr, L"run-shortcut: cannot start %ls (error %lu)\n", program, GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    /* Only the low byte reaches a Unix caller: an exception code such as
     * 0xC0000100 must not read as success. */
    return code != 0 && (code & 0xFF) == 0 ? 1 : (int)code;
}

/*
 * Sends a text to the program's own standard stream or, failing that, borrows the parent's console
 * for one call, so a false result lets showLongText turn to a box.
 */
#include "platform/windows/ParentConsole.h"

#include <windows.h>

#include <cstdio>

#include "platform/windows/WideText.h"

namespace vantor::platform {

bool printToConsole(const std::string& text, bool fault) {
    FILE* stream = fault ? stderr : stdout;
    HANDLE own = GetStdHandle(fault ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (own != nullptr && own != INVALID_HANDLE_VALUE) {
        fputs(text.c_str(), stream);
        fflush(stream);
        return true;
    }
    // Denied: the process has a console already, which serves as well.
    const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    if (!attached && GetLastError() != ERROR_ACCESS_DENIED) return false;
    // Opened by name, since attaching to a console does not connect the C runtime's stdout and
    // stderr to it.
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    bool written = false;
    if (console != INVALID_HANDLE_VALUE) {
        // The console takes UTF-16 whatever its code page.
        const std::wstring wide = widened(text);
        DWORD count = 0;
        written = WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &count, nullptr) != 0;
        CloseHandle(console);
    }
    // Only a console attached by this call is let go; one the process already had stays.
    if (attached) FreeConsole();
    return written;
}

}  // namespace vantor::platform

#include "platform/DesktopGuardian.h"

#include <windows.h>

namespace vantor::platform {
namespace {

// The screen's gamma ramp as it was before the show, and whether one was read.
WORD savedRamp[3][256];
bool rampSaved = false;
LPTOP_LEVEL_EXCEPTION_FILTER previousFilter = nullptr;
bool guarding = false;

void restoreDesktop() {
    if (rampSaved) {
        HDC screen = GetDC(nullptr);
        SetDeviceGammaRamp(screen, savedRamp);
        ReleaseDC(nullptr, screen);
    }
    // A switched mode is the temporary kind, which Windows also undoes when the process ends.
    ChangeDisplaySettingsW(nullptr, 0);
}

// A crash skips the take-down: the ramp and mode are put back before the process dies, and the
// process ends there, without a crash dialog over the desktop it has just given back. What the run-time
// library's own filter handles (a signal handler of the program) goes on as before.
LONG WINAPI onUnhandledException(EXCEPTION_POINTERS* exception) {
    if (previousFilter != nullptr && previousFilter(exception) == EXCEPTION_CONTINUE_EXECUTION)
        return EXCEPTION_CONTINUE_EXECUTION;
    restoreDesktop();
    static const char kSaid[] = "vantor3d: the show crashed; the screen's gamma ramp and mode are put back\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), kSaid, sizeof kSaid - 1, &written, nullptr);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

bool startDesktopGuardian() {
    HDC screen = GetDC(nullptr);
    rampSaved = screen != nullptr && GetDeviceGammaRamp(screen, savedRamp);
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    previousFilter = SetUnhandledExceptionFilter(onUnhandledException);
    guarding = true;
    return true;
}

void stopDesktopGuardian() {
    if (!guarding) return;
    SetUnhandledExceptionFilter(previousFilter);
    previousFilter = nullptr;
    guarding = false;
}

}  // namespace vantor::platform

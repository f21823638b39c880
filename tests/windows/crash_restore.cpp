// Crashes on purpose after dimming the screen's gamma ramp: "crash" with the desktop guardian set up
// first, "crash-unguarded" without it. "ramp" prints the ramp's middle red entry.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "platform/DesktopGuardian.h"

namespace {

// Without the guardian the crash ends quietly too (no debugger), so the test sees what is left.
LONG WINAPI endQuietly(EXCEPTION_POINTERS*) { return EXCEPTION_EXECUTE_HANDLER; }

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    HDC screen = GetDC(nullptr);
    WORD ramp[3][256];
    if (screen == nullptr || !GetDeviceGammaRamp(screen, ramp)) {
        printf("no gamma ramp\n");
        return 2;
    }
    if (strcmp(mode, "ramp") == 0) {
        printf("%u\n", ramp[0][128]);
        return 0;
    }
    if (strcmp(mode, "crash") == 0) vantor::platform::startDesktopGuardian();
    else SetUnhandledExceptionFilter(endQuietly);
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 256; ++i) ramp[c][i] = static_cast<WORD>(i * 128);  // half as bright
    if (!SetDeviceGammaRamp(screen, ramp)) {
        printf("the gamma ramp cannot be set\n");
        return 2;
    }
    printf("dimmed\n");
    fflush(stdout);
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    return 0;
}

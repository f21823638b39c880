#include "platform/sdl/HostSystem.h"

#include <windows.h>

#include <cstdint>

namespace vantor::platform::host {

bool foreignWindowExists(NativeWindowHandle id) { return IsWindow(reinterpret_cast<HWND>(id)) != 0; }

// Windows keeps the GL driver loaded with the context, and its audio says nothing without a device.
void keepDisplayDriverLoaded() {}
void quietSoundLibrary() {}

// SDL follows the size of its own windows here, and a host's window is not drawn into on Windows.
void watchMainWindow(SDL_Window*) {}
bool mainWindowGone() { return false; }
bool mainWindowSize(int&, int&) { return false; }
void stopWatchingMainWindow() {}

namespace {

// The display's device gamma ramp as it was before the show first set its own.
struct KeptRamp {
    bool kept = false;
    GammaRamp ramp;
} keptRamp;

}  // namespace

// SDL's window gamma is the device gamma ramp of the window's display (SetDeviceGammaRamp beneath).
bool readDisplayGamma(SDL_Window* window, const SDL_Rect&, GammaRamp& ramp) {
    return SDL_GetWindowGammaRamp(window, ramp.red, ramp.green, ramp.blue) == 0;
}

bool setDisplayGamma(SDL_Window* window, const SDL_Rect& area, const GammaRamp& ramp) {
    if (!keptRamp.kept) keptRamp.kept = readDisplayGamma(window, area, keptRamp.ramp);
    return SDL_SetWindowGammaRamp(window, ramp.red, ramp.green, ramp.blue) == 0;
}

void restoreDisplayGamma(SDL_Window* window) {
    if (keptRamp.kept) SDL_SetWindowGammaRamp(window, keptRamp.ramp.red, keptRamp.ramp.green, keptRamp.ramp.blue);
    keptRamp = KeptRamp();
}

}  // namespace vantor::platform::host

#include "platform/sdl/HostSystem.h"

#include <windows.h>

#include <cstdint>

namespace vantor::platform::host {

bool foreignWindowExists(NativeWindowHandle id) { return IsWindow(reinterpret_cast<HWND>(id)) != 0; }

// Windows has one video driver, and no compositor of the kind Wayland has.
void chooseVideoDriver() {}
bool onCompositor() { return false; }

// Windows keeps the GL driver loaded with the context, and its audio says nothing without a device.
void keepDisplayDriverLoaded() {}
void quietSoundLibrary() {}

// SDL follows the size of its own windows here, and a host's window is not drawn into on Windows.
void watchMainWindow(SDL_Window*) {}
bool mainWindowGone() { return false; }
bool mainWindowSize(int&, int&) { return false; }
void stopWatchingMainWindow() {}

// Windows puts a full-screen window on its monitor's area itself.
bool placeWindowOn(SDL_Window*, const SDL_Rect&) { return true; }

namespace {

// The display's device gamma ramp as it was before the show first set its own.
struct KeptRamp {
    bool changed = false;  // the show has set a ramp of its own
    GammaRamp ramp;
} keptRamp;

// A display whose ramp could not be read gets the linear ramp back, the nearest thing to its own.
void fillLinear(GammaRamp& ramp) {
    for (int i = 0; i < 256; ++i) ramp.red[i] = ramp.green[i] = ramp.blue[i] = static_cast<uint16_t>(i * 256);
}

// SDL's window gamma is the device gamma ramp of the window's display (SetDeviceGammaRamp beneath).
bool readDisplayGamma(SDL_Window* window, GammaRamp& ramp) {
    return SDL_GetWindowGammaRamp(window, ramp.red, ramp.green, ramp.blue) == 0;
}

}  // namespace

bool setDisplayGamma(SDL_Window* window, const SDL_Rect&, const GammaRamp& ramp) {
    if (!keptRamp.changed) {
        if (!readDisplayGamma(window, keptRamp.ramp)) fillLinear(keptRamp.ramp);
        keptRamp.changed = true;
    }
    return SDL_SetWindowGammaRamp(window, ramp.red, ramp.green, ramp.blue) == 0;
}

void restoreDisplayGamma(SDL_Window* window) {
    if (keptRamp.changed) SDL_SetWindowGammaRamp(window, keptRamp.ramp.red, keptRamp.ramp.green, keptRamp.ramp.blue);
    keptRamp = KeptRamp();
}

}  // namespace vantor::platform::host

#include "platform/linux/CrtcGammaRamps.h"
#include "platform/linux/WaylandGammaControl.h"
#include "platform/sdl/HostSystem.h"

// The display's ramp where the session keeps it: a compositor keeps it per output and takes its own
// back when our control goes; an X server keeps it per CRTC, and we keep the old one.
namespace vantor::platform::host {

bool setDisplayGamma(SDL_Window* window, const SDL_Rect& area, const GammaRamp& ramp) {
    if (onCompositor()) return setWaylandGamma(area.x, area.y, ramp);
    return setCrtcGamma(window, area, ramp);
}

void restoreDisplayGamma(SDL_Window* window) {
    releaseWaylandGamma();
    restoreCrtcGamma(window);
}

}  // namespace vantor::platform::host

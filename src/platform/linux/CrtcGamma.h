#pragma once
// The gamma ramps of the CRTCs (the scan-out engines of RandR) that show a given area of the screen.
// Each CRTC's own ramp is kept the first time the show sets one, at its full size, and put back exactly.
#include "platform/GlContext.h"

namespace vantor::platform::linux_x11 {

struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;  // root window coordinates
};

// `display` is an Xlib Display*: the connection of the show's windows.
// The ramp of the first CRTC showing `area`, resampled to 256 entries; false without RandR or a CRTC there.
bool readCrtcGamma(void* display, const ScreenArea& area, GammaRamp& ramp);
// Sets `ramp`, resampled to each one's size, on every CRTC showing `area`; true when at least one took it.
bool setCrtcGamma(void* display, const ScreenArea& area, const GammaRamp& ramp);
// Every CRTC the show has set gets its own ramp back; nothing happens when none was set.
void restoreCrtcGamma(void* display);

}  // namespace vantor::platform::linux_x11

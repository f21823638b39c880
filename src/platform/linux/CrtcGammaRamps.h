#pragma once
// The gamma ramps of the X server's CRTCs that show an area of the main window's screen: set, kept
// the first time, and put back (see setDisplayGamma in platform/sdl/HostSystem.h).
#include <SDL.h>

#include "platform/GlContext.h"

namespace vantor::platform::host {

bool setCrtcGamma(SDL_Window* window, const SDL_Rect& area, const GammaRamp& ramp);
void restoreCrtcGamma(SDL_Window* window);

}  // namespace vantor::platform::host

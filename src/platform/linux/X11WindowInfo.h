#pragma once
// The X connection and window behind a window of SDL's, for the X calls SDL has no call of its own for.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace vantor::platform::host {

inline bool xWindowOf(SDL_Window* window, Display*& display, Window& id) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return false;
    display = info.info.x11.display;
    id = info.info.x11.window;
    return true;
}

}  // namespace vantor::platform::host

#include "platform/linux/WaylandSession.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/linux/EnvironmentValue.h"
#include "platform/sdl/HostSystem.h"

// SDL of Debian 12 tries X11 first, which a Wayland session also offers through XWayland; the show
// goes to the compositor itself instead, and through XWayland only when asked ($SDL_VIDEODRIVER=x11)
// or when the compositor cannot be reached.
namespace vantor::platform::host {

bool waylandSession() {
    if (!environmentHas("WAYLAND_DISPLAY")) return false;
    return !environmentHas("SDL_VIDEODRIVER") || strncmp(getenv("SDL_VIDEODRIVER"), "wayland", 7) == 0;
}

void chooseVideoDriver() {
    if (waylandSession() && !environmentHas("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
}

bool onCompositor() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && strcmp(driver, "wayland") == 0;
}

}  // namespace vantor::platform::host

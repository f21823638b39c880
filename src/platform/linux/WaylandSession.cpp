#include "platform/linux/WaylandSession.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/sdl/HostSystem.h"

// SDL of Debian 12 tries X11 first, which a Wayland session also offers through XWayland; the show
// goes to the compositor itself instead, and through XWayland only when asked ($SDL_VIDEODRIVER=x11)
// or when the compositor cannot be reached.
namespace vantor::platform::host {
namespace {

bool isSet(const char* name) {
    const char* value = getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool waylandSession() {
    if (!isSet("WAYLAND_DISPLAY")) return false;
    const char* driver = getenv("SDL_VIDEODRIVER");
    return driver == nullptr || *driver == '\0' || strncmp(driver, "wayland", 7) == 0;
}

void chooseVideoDriver() {
    if (waylandSession() && !isSet("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
}

bool onCompositor() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && strcmp(driver, "wayland") == 0;
}

}  // namespace vantor::platform::host

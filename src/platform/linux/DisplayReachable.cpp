#include <cstdlib>

#include "platform/Displays.h"
#include "platform/sdl/HostSystem.h"

namespace vantor::platform {
namespace {

bool isSet(const char* name) {
    const char* value = getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool displayReachable() { return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER"); }

// Only an X display shows our boxes; under a forced video driver (tests) they stay on standard error.
bool host::desktopShowsMessageBoxes() { return isSet("DISPLAY"); }

}  // namespace vantor::platform

#include "platform/Displays.h"
#include "platform/linux/EnvironmentValue.h"
#include "platform/sdl/HostSystem.h"

namespace vantor::platform {

bool displayReachable() {
    return host::environmentHas("DISPLAY") || host::environmentHas("WAYLAND_DISPLAY") ||
           host::environmentHas("SDL_VIDEODRIVER");
}

// Only an X display shows our boxes; under a forced video driver (tests) they stay on standard error.
bool host::desktopShowsMessageBoxes() { return host::environmentHas("DISPLAY"); }

}  // namespace vantor::platform

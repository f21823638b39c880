#include "platform/Displays.h"
#include "platform/sdl/HostSystem.h"

namespace vantor::platform {

// A Windows session always has its desktop.
bool displayReachable() { return true; }

bool host::desktopShowsMessageBoxes() { return true; }

}  // namespace vantor::platform

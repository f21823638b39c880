#include "platform/DesktopWindows.h"

namespace vantor::platform {

// A host's window is an X window: xscreensaver's and the root window's ids mean nothing here.
NativeWindowHandle rootWindowId() { return 0; }

const char* hostWindowRefusal() { return "draw into an X window, and Windows has none"; }

}  // namespace vantor::platform

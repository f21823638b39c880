#include <X11/Xlib.h>

#include "platform/DesktopWindows.h"
#include "platform/linux/WaylandSession.h"
#include "platform/sdl/HostSystem.h"

namespace vantor::platform {
namespace {

int ignoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

// Asked on a connection of our own: the video system ends the process on an X error, where a window id
// that names no window is only a mistake to report.
bool host::foreignWindowExists(NativeWindowHandle id) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    XErrorHandler previous = XSetErrorHandler(ignoreXError);
    XWindowAttributes attributes;
    const bool exists = XGetWindowAttributes(display, static_cast<Window>(id), &attributes) != 0;
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return exists;
}

NativeWindowHandle rootWindowId() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 0;
    const NativeWindowHandle root = DefaultRootWindow(display);
    XCloseDisplay(display);
    return root;
}

// A Wayland session has no host that makes X windows for its hacks (XWayland's are not theirs).
const char* hostWindowRefusal() {
    return host::waylandSession() ? "draw into an X window, which needs X11; this is a Wayland session" : nullptr;
}

}  // namespace vantor::platform

#include <X11/Xlib.h>

#include <time.h>

#include "platform/linux/X11WindowInfo.h"
#include "platform/sdl/HostSystem.h"

// A full-screen window whose mode was switched stands where SDL made it, centred on the desktop as it
// was, unless a window manager takes it to the output: without one it is moved there by hand.
namespace vantor::platform::host {
namespace {

bool standsAt(Display* display, Window window, const SDL_Rect& area) {
    XWindowAttributes attributes;
    Window child = 0;
    int x = 0, y = 0;
    if (XGetWindowAttributes(display, window, &attributes) == 0 ||
        XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child) == 0)
        return false;
    return x == area.x && y == area.y && attributes.width == area.w && attributes.height == area.h;
}

}  // namespace

bool placeWindowOn(SDL_Window* window, const SDL_Rect& area) {
    Display* display = nullptr;
    Window id = 0;
    if (!xWindowOf(window, display, id)) return true;  // not an X window: its system places it
    // A window manager may still be moving it: asked again for a moment, until it stands there.
    for (int attempt = 0; attempt < 20; ++attempt) {
        XSync(display, False);
        if (standsAt(display, id, area)) return true;
        XMoveResizeWindow(display, id, area.x, area.y, static_cast<unsigned>(area.w), static_cast<unsigned>(area.h));
        XSync(display, False);
        const timespec pause = {0, 25 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
    return standsAt(display, id, area);
}

}  // namespace vantor::platform::host

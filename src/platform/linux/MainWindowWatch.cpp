#include <X11/Xlib.h>

#include "platform/linux/X11WindowInfo.h"
#include "platform/sdl/HostSystem.h"

// The watch listens on a connection of its own: SDL does not follow the structure of a window it did
// not make, and a DestroyNotify must be heard even while SDL's queue is not read (loading).
namespace vantor::platform::host {
namespace {

struct Watch {
    Display* own = nullptr;     // the watch's connection
    Display* shared = nullptr;  // SDL's, flushed before it closes
    Window window = 0;
    bool gone = false;
    bool sized = false;
    int width = 0, height = 0;
    XErrorHandler previous = nullptr;
    bool handlerSet = false;
} watch;

bool aboutAGoneWindow(const XErrorEvent& error) {
    const bool windowError = error.error_code == BadWindow || error.error_code == BadDrawable;
    if (windowError && error.resourceid == watch.window) watch.gone = true;
    // A window destroyed under the show takes what was made on it along; their errors follow.
    return watch.gone && (windowError || error.error_code == BadMatch || error.error_code == BadGC);
}

int onXError(Display* display, XErrorEvent* error) {
    if (aboutAGoneWindow(*error)) return 0;
    return watch.previous != nullptr ? watch.previous(display, error) : 0;
}

}  // namespace

void watchMainWindow(SDL_Window* window) {
    stopWatchingMainWindow();
    if (!xWindowOf(window, watch.shared, watch.window)) return;
    // Installed after SDL's own: every other error still goes to it.
    watch.previous = XSetErrorHandler(onXError);
    watch.handlerSet = true;
    watch.own = XOpenDisplay(DisplayString(watch.shared));
    if (watch.own == nullptr) return;
    XSelectInput(watch.own, watch.window, StructureNotifyMask);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(watch.own, watch.window, &attributes) != 0) {
        watch.width = attributes.width;
        watch.height = attributes.height;
        watch.sized = true;
    }
    XSync(watch.own, False);
}

bool mainWindowGone() {
    while (watch.own != nullptr && !watch.gone && XPending(watch.own) > 0) {
        XEvent event;
        XNextEvent(watch.own, &event);
        if (event.type == DestroyNotify && event.xdestroywindow.window == watch.window) {
            watch.gone = true;
        } else if (event.type == ConfigureNotify && event.xconfigure.window == watch.window) {
            watch.width = event.xconfigure.width;
            watch.height = event.xconfigure.height;
            watch.sized = true;
        }
    }
    return watch.gone;
}

bool mainWindowSize(int& width, int& height) {
    mainWindowGone();
    if (!watch.sized) return false;
    width = watch.width;
    height = watch.height;
    return true;
}

void stopWatchingMainWindow() {
    // Errors about the window arrive late; they meet this handler here.
    if (watch.shared != nullptr) XSync(watch.shared, False);
    if (watch.own != nullptr) XCloseDisplay(watch.own);
    // Put back only while ours is the one in place.
    if (watch.handlerSet) {
        XErrorHandler current = XSetErrorHandler(watch.previous);
        if (current != onXError) XSetErrorHandler(current);
    }
    watch = Watch();
}

}  // namespace vantor::platform::host

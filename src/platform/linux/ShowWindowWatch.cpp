/*
 * Follows one X window through an X connection opened for the purpose and a process-wide error
 * handler, both kept in the single `watch`. Structure events read from that connection update the
 * size and the gone flag, and the handler sets the same flag when an error names the window.
 * showWindowSize drains the events through showWindowGone first, so either query brings both facts
 * up to date.
 */
#include "platform/linux/ShowWindowWatch.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace vantor::platform::linux_x11 {
namespace {

struct Watch {
    Display* display = nullptr;
    Window window = 0;
    bool gone = false;
    bool sized = false;
    int width = 0, height = 0;
    XErrorHandler previous = nullptr;
    bool handlerSet = false;
} watch;

bool aboutAGoneWindow(const XErrorEvent& error) {
    const bool windowError = error.error_code == BadWindow || error.error_code == BadDrawable;
    // Until an error or event marks the window gone, errors about other ids go on to the previous
    // handler.
    if (windowError && error.resourceid == watch.window) watch.gone = true;
    // A window destroyed under the show takes the drawables made on it along; their errors follow.
    return watch.gone && (windowError || error.error_code == BadMatch || error.error_code == BadGC);
}

int onXError(Display* display, XErrorEvent* error) {
    if (aboutAGoneWindow(*error)) return 0;
    if (watch.previous != nullptr) return watch.previous(display, error);
    return 0;
}

}  // namespace

void watchShowWindow(unsigned long window) {
    // Without this a second call would save onXError as its own predecessor, and an unrelated
    // error would make it call itself forever.
    stopWatchingShowWindow();
    watch.window = window;
    watch.previous = XSetErrorHandler(onXError);
    watch.handlerSet = true;
    watch.display = XOpenDisplay(nullptr);
    if (watch.display == nullptr) return;
    // Selected before the attributes are read, so a resize in between still arrives as an event.
    XSelectInput(watch.display, window, StructureNotifyMask);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(watch.display, window, &attributes) != 0) {
        watch.width = attributes.width;
        watch.height = attributes.height;
        watch.sized = true;
    }
    XSync(watch.display, False);
}

bool showWindowGone() {
    // XNextEvent blocks on an empty queue, so XPending is asked before each read.
    while (watch.display != nullptr && !watch.gone && XPending(watch.display) > 0) {
        XEvent event;
        XNextEvent(watch.display, &event);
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

bool showWindowSize(int& width, int& height) {
    showWindowGone();
    if (!watch.sized) return false;
    width = watch.width;
    height = watch.height;
    return true;
}

void stopWatchingShowWindow() {
    if (watch.display != nullptr) XCloseDisplay(watch.display);
    // Put back only while ours is the one in place: the video system may have put its own back already.
    if (watch.handlerSet) {
        // XSetErrorHandler returns the handler it replaces, so swapping is how the current one is
        // learnt.
        XErrorHandler current = XSetErrorHandler(watch.previous);
        if (current != onXError) XSetErrorHandler(current);
    }
    watch = Watch();
}

}  // namespace vantor::platform::linux_x11

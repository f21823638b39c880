#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <poll.h>
#include <sys/socket.h>

#include <memory>

#include "platform/linux/IdleSources.h"

// On an X session the server counts the time since the last input itself. A screen saver daemon that
// already runs there starts its hacks on its own, so it is left to do so.
namespace vantor::platform::host {
namespace {

// The property a running xscreensaver daemon sets on the root window.
bool daemonRuns(Display* display) {
    const Atom version = XInternAtom(display, "_SCREENSAVER_VERSION", True);
    if (version == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), version, 0, 0, False, AnyPropertyType,
                                          &type, &format, &count, &after, &value) == Success &&
                       type != None;
    if (value != nullptr) XFree(value);
    return found;
}

class X11Idle final : public SessionIdle {
public:
    X11Idle(Display* display, long idleMilliseconds) : display_(display), idleMilliseconds_(idleMilliseconds) {}
    ~X11Idle() override {
        if (display_ != nullptr) XCloseDisplay(display_);
    }

    const char* sourceName() const override { return "the X screensaver extension"; }
    IdleState wait(int milliseconds) override {
        if (display_ == nullptr) return IdleState::Lost;
        poll(nullptr, 0, milliseconds);
        // A closed connection reads as zero bytes; Xlib would end the process on its next request.
        char byte = 0;
        if (recv(ConnectionNumber(display_), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0) {
            display_ = nullptr;  // not closed: Xlib would write to the dead connection
            return IdleState::Lost;
        }
        XScreenSaverInfo info = {};
        if (!XScreenSaverQueryInfo(display_, DefaultRootWindow(display_), &info)) return IdleState::Lost;
        return static_cast<long>(info.idle) >= idleMilliseconds_ ? IdleState::Idle : IdleState::Active;
    }

private:
    Display* display_;
    long idleMilliseconds_;
};

}  // namespace

std::unique_ptr<SessionIdle> openX11Idle(long idleMilliseconds) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return nullptr;
    int eventBase = 0, errorBase = 0;
    if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase) || daemonRuns(display)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::make_unique<X11Idle>(display, idleMilliseconds);
}

}  // namespace vantor::platform::host

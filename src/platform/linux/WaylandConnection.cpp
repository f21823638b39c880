/*
 * Wraps one Wayland display connection and the list of globals its registry announces. open()
 * fills the list through the announce callback, and the bind methods search it by interface name.
 * Callbacks of bound proxies run inside roundtrip() or dispatchFor(), on the caller's thread.
 */
#include "platform/linux/WaylandConnection.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>

namespace vantor::platform::host {

WaylandConnection::~WaylandConnection() {
    if (registry_ != nullptr) wl_registry_destroy(registry_);
    if (display_ != nullptr) wl_display_disconnect(display_);
}

void WaylandConnection::announce(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t version) {
    static_cast<WaylandConnection*>(data)->globals_.push_back({name, interface, version});
}

bool WaylandConnection::open() {
    if (display_ != nullptr) return true;
    display_ = wl_display_connect(nullptr);
    if (display_ == nullptr) return false;
    static const wl_registry_listener listener = {announce, withdraw};
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &listener, this);
    // The globals arrive during this roundtrip; before it the bind methods would find an empty
    // list.
    return roundtrip();
}

void* WaylandConnection::bind(const wl_interface& interface, uint32_t version) {
    // The lower version wins: asked for 2 where 1 is offered, it binds 1, since binding above the
    // offer is a protocol error.
    for (const Global& global : globals_)
        if (global.interface == interface.name)
            return wl_registry_bind(registry_, global.name, &interface, std::min(version, global.version));
    return nullptr;
}

std::vector<void*> WaylandConnection::bindAll(const wl_interface& interface, uint32_t version) {
    std::vector<void*> bound;
    for (const Global& global : globals_)
        if (global.interface == interface.name)
            bound.push_back(wl_registry_bind(registry_, global.name, &interface, std::min(version, global.version)));
    return bound;
}

bool WaylandConnection::roundtrip() { return display_ != nullptr && wl_display_roundtrip(display_) >= 0; }

bool WaylandConnection::dispatchFor(int milliseconds) {
    if (display_ == nullptr) return false;
    // prepare_read fails while events are still queued, so those are handled first.
    while (wl_display_prepare_read(display_) != 0)
        if (wl_display_dispatch_pending(display_) < 0) return false;
    // EAGAIN means the socket is full; the rest stays queued for a later flush.
    if (wl_display_flush(display_) < 0 && errno != EAGAIN) {
        wl_display_cancel_read(display_);
        return false;
    }
    pollfd watched = {wl_display_get_fd(display_), POLLIN, 0};
    const int ready = poll(&watched, 1, milliseconds);
    if (ready <= 0) {
        // A prepared read must end in a read or a cancel. A timeout or an interrupting signal
        // leaves the connection usable, hence true.
        wl_display_cancel_read(display_);
        return ready == 0 || errno == EINTR;
    }
    if (wl_display_read_events(display_) < 0) return false;
    return wl_display_dispatch_pending(display_) >= 0;
}

}  // namespace vantor::platform::host

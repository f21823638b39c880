#pragma once
// A connection of our own to the compositor, beside SDL's: the globals it offers are listed once and
// bound on request, and its events are read with a time limit so that a caller can do other work.
#include <wayland-client.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantor::platform::host {

class WaylandConnection {
public:
    WaylandConnection() = default;
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;
    ~WaylandConnection();

    // Connects to $WAYLAND_DISPLAY and lists the globals; false without a compositor.
    bool open();
    bool isOpen() const { return display_ != nullptr; }
    wl_display* display() const { return display_; }

    // The first global of this interface, bound at most at `version`; nullptr when none is offered.
    void* bind(const wl_interface& interface, uint32_t version);
    // Every global of this interface, in the order offered.
    std::vector<void*> bindAll(const wl_interface& interface, uint32_t version);

    // Sends what is queued and handles every answer; false once the connection is lost.
    bool roundtrip();
    // Handles the events that come within `milliseconds`; false once the connection is lost.
    bool dispatchFor(int milliseconds);

private:
    struct Global {
        uint32_t name;
        std::string interface;
        uint32_t version;
    };
    static void announce(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t version);
    static void withdraw(void*, wl_registry*, uint32_t) {}

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    std::vector<Global> globals_;
};

}  // namespace vantor::platform::host

#include <gio/gio.h>
#include <poll.h>

#include <memory>

#include "platform/linux/IdleSources.h"

// GNOME's compositor offers no Wayland idle protocol to clients; it tells the idle time on the
// session bus instead. The time is asked for on every wait, which also notices a bus or a compositor
// that has gone.
namespace vantor::platform::host {
namespace {

constexpr const char* kService = "org.gnome.Mutter.IdleMonitor";
constexpr const char* kPath = "/org/gnome/Mutter/IdleMonitor/Core";

class MutterIdle final : public SessionIdle {
public:
    explicit MutterIdle(long idleMilliseconds) : idleMilliseconds_(idleMilliseconds) {}
    ~MutterIdle() override {
        if (bus_ != nullptr) g_object_unref(bus_);
    }

    bool open() {
        bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
        if (bus_ == nullptr) return false;
        // A bus that closes is news for the watcher, not the end of the process.
        g_dbus_connection_set_exit_on_close(bus_, FALSE);
        guint64 idle = 0;
        return askIdleTime(idle);
    }

    const char* sourceName() const override { return kService; }
    IdleState wait(int milliseconds) override {
        poll(nullptr, 0, milliseconds);
        guint64 idle = 0;
        if (!askIdleTime(idle)) return IdleState::Lost;
        return idle >= static_cast<guint64>(idleMilliseconds_) ? IdleState::Idle : IdleState::Active;
    }

private:
    bool askIdleTime(guint64& idle) {
        GVariant* reply = g_dbus_connection_call_sync(bus_, kService, kPath, kService, "GetIdletime", nullptr,
                                                      G_VARIANT_TYPE("(t)"), G_DBUS_CALL_FLAGS_NO_AUTO_START, 1000,
                                                      nullptr, nullptr);
        if (reply == nullptr) return false;
        g_variant_get(reply, "(t)", &idle);
        g_variant_unref(reply);
        return true;
    }

    long idleMilliseconds_;
    GDBusConnection* bus_ = nullptr;
};

}  // namespace

std::unique_ptr<SessionIdle> openMutterIdle(long idleMilliseconds) {
    auto idle = std::make_unique<MutterIdle>(idleMilliseconds);
    if (!idle->open()) return nullptr;
    return idle;
}

}  // namespace vantor::platform::host

/*
 * Reports whether the seat is idle from events the compositor sends, instead of measuring time
 * itself. open() binds the seat and one of two idle protocols, and either one's listener writes
 * the same state_. wait() runs those listeners for a limited time and returns the state they left.
 * openWaylandIdle hands out the object only once the setup roundtrip has succeeded, and otherwise
 * gives nullptr.
 */
#include <cstdint>
#include <memory>

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"
#include "platform/linux/IdleSources.h"
#include "platform/linux/WaylandConnection.h"

// The compositor tells us when the seat has gone without input for the idle time and when input
// comes again: the standard notifier where offered, else the older KDE one (sway 1.7, KWin).
namespace vantor::platform::host {
namespace {

class WaylandIdle final : public SessionIdle {
public:
    // Also runs after a failed open(), when some or all of the proxies are null. Each notification
    // goes before the object that made it, and the seat goes last.
    ~WaylandIdle() override {
        if (notification_ != nullptr) ext_idle_notification_v1_destroy(notification_);
        if (notifier_ != nullptr) ext_idle_notifier_v1_destroy(notifier_);
        if (timeout_ != nullptr) org_kde_kwin_idle_timeout_release(timeout_);
        if (kdeIdle_ != nullptr) org_kde_kwin_idle_destroy(kdeIdle_);
        if (seat_ != nullptr) wl_seat_destroy(seat_);
        connection_.roundtrip();
    }

    bool open(long idleMilliseconds) {
        if (!connection_.open()) return false;
        seat_ = static_cast<wl_seat*>(connection_.bind(wl_seat_interface, 1));
        if (seat_ == nullptr) return false;
        const auto timeout = static_cast<uint32_t>(idleMilliseconds);
        notifier_ = static_cast<ext_idle_notifier_v1*>(connection_.bind(ext_idle_notifier_v1_interface, 1));
        // Where the standard notifier is offered it is final: if its roundtrip fails, the KDE
        // protocol is not tried.
        if (notifier_ != nullptr) {
            static const ext_idle_notification_v1_listener listener = {
                [](void* data, ext_idle_notification_v1*) { static_cast<WaylandIdle*>(data)->state_ = IdleState::Idle; },
                [](void* data, ext_idle_notification_v1*) { static_cast<WaylandIdle*>(data)->state_ = IdleState::Active; }};
            notification_ = ext_idle_notifier_v1_get_idle_notification(notifier_, timeout, seat_);
            // The listener keeps `this`, so the object must stay at its address while the
            // notification lives.
            ext_idle_notification_v1_add_listener(notification_, &listener, this);
            name_ = "ext-idle-notify-v1";
            return connection_.roundtrip();
        }
        kdeIdle_ = static_cast<org_kde_kwin_idle*>(connection_.bind(org_kde_kwin_idle_interface, 1));
        if (kdeIdle_ == nullptr) return false;
        static const org_kde_kwin_idle_timeout_listener listener = {
            [](void* data, org_kde_kwin_idle_timeout*) { static_cast<WaylandIdle*>(data)->state_ = IdleState::Idle; },
            [](void* data, org_kde_kwin_idle_timeout*) { static_cast<WaylandIdle*>(data)->state_ = IdleState::Active; }};
        timeout_ = org_kde_kwin_idle_get_idle_timeout(kdeIdle_, seat_, timeout);
        org_kde_kwin_idle_timeout_add_listener(timeout_, &listener, this);
        name_ = "org_kde_kwin_idle";
        // Makes sure the compositor has taken the request, and shows a connection lost during
        // setup.
        return connection_.roundtrip();
    }

    const char* sourceName() const override { return name_; }
    IdleState wait(int milliseconds) override {
        // Events come only on a change, so a wait that hears nothing returns the earlier state.
        if (!connection_.dispatchFor(milliseconds)) state_ = IdleState::Lost;
        return state_;
    }

private:
    // Destroyed after the destructor's body has run, so the proxies are released while the
    // connection is still open.
    WaylandConnection connection_;
    wl_seat* seat_ = nullptr;
    ext_idle_notifier_v1* notifier_ = nullptr;
    ext_idle_notification_v1* notification_ = nullptr;
    org_kde_kwin_idle* kdeIdle_ = nullptr;
    org_kde_kwin_idle_timeout* timeout_ = nullptr;
    const char* name_ = "";
    // The seat counts as active until the first idle event.
    IdleState state_ = IdleState::Active;
};

}  // namespace

std::unique_ptr<SessionIdle> openWaylandIdle(long idleMilliseconds) {
    auto idle = std::make_unique<WaylandIdle>();
    if (!idle->open(idleMilliseconds)) return nullptr;
    return idle;
}

}  // namespace vantor::platform::host

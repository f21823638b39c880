#pragma once
// How long the user's session has gone without input, as the desktop itself tells it: the
// compositor's idle protocols on Wayland, GNOME's idle monitor on the session bus, or the X
// screensaver extension on an X session. Only watched, never held off: the desktop's own blanking
// and locking go on as the user set them.
#include <memory>
#include <string>

namespace vantor::platform {

enum class IdleState {
    Active,  // input came within the idle time
    Idle,    // the session has been idle for the idle time
    Lost,    // the source went away (the compositor, the bus or the X server ended)
};

class SessionIdle {
public:
    virtual ~SessionIdle() = default;
    // What tells the idle time, for the log: "ext-idle-notify-v1", "org_kde_kwin_idle", ...
    virtual const char* sourceName() const = 0;
    // The state after waiting at most `milliseconds` for news.
    virtual IdleState wait(int milliseconds) = 0;
};

// The first source the session offers, watching for `idleMilliseconds` without input; nullptr when
// there is none, with what was looked for in `tried`.
std::unique_ptr<SessionIdle> openSessionIdle(long idleMilliseconds, std::string& tried);

}  // namespace vantor::platform

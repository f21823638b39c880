#include "platform/SessionIdle.h"

#include "platform/linux/EnvironmentValue.h"
#include "platform/linux/IdleSources.h"

namespace vantor::platform {

// The compositor knows best; GNOME's tells only over the bus; an X server last, as it does not see
// what Wayland clients are given.
std::unique_ptr<SessionIdle> openSessionIdle(long idleMilliseconds, std::string& tried) {
    tried.clear();
    std::unique_ptr<SessionIdle> source;
    if (host::environmentHas("WAYLAND_DISPLAY")) {
        tried = "ext-idle-notify-v1 and org_kde_kwin_idle on the compositor";
        if ((source = host::openWaylandIdle(idleMilliseconds)) != nullptr) return source;
    }
    tried += std::string(tried.empty() ? "" : ", ") + "org.gnome.Mutter.IdleMonitor on the session bus";
    if ((source = host::openMutterIdle(idleMilliseconds)) != nullptr) return source;
    if (host::environmentHas("DISPLAY")) {
        tried += ", the X screensaver extension";
        if ((source = host::openX11Idle(idleMilliseconds)) != nullptr) return source;
    }
    return nullptr;
}

}  // namespace vantor::platform

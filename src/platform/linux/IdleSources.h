#pragma once
// The idle sources of a Linux session, each opened on its own; nullptr where the session lacks it.
#include <memory>

#include "platform/SessionIdle.h"

namespace vantor::platform::host {

// The compositor's ext-idle-notify-v1, else its org_kde_kwin_idle.
std::unique_ptr<SessionIdle> openWaylandIdle(long idleMilliseconds);
// org.gnome.Mutter.IdleMonitor on the session bus.
std::unique_ptr<SessionIdle> openMutterIdle(long idleMilliseconds);
// The X screensaver extension, on an X display that runs no screen saver daemon of its own.
std::unique_ptr<SessionIdle> openX11Idle(long idleMilliseconds);

}  // namespace vantor::platform::host

#pragma once
// The session watcher of `vantor3d --idle MINUTES`: each time the session has gone without input
// for the idle time it starts the show in a process of its own (as /s would), and once the show has
// ended it waits for input and the idle time again. One show at a time; a show that cannot start is
// reported once for that attempt. Ends, and its show with it, on SIGTERM or when the session's idle
// source goes away.
#include <string>
#include <vector>

#include "platform/SessionIdle.h"

namespace vantor {

// What the watcher needs of the system, so that its rules run without a desktop.
class IdleWatcherHost {
public:
    virtual ~IdleWatcherHost() = default;
    virtual platform::IdleState waitForNews(int milliseconds) = 0;
    virtual bool startShow(std::string& error) = 0;
    virtual bool showRunning() = 0;
    // How the last show ended when it did not end well; empty when it did.
    virtual std::string showFailure() = 0;
    virtual void stopShow() = 0;
    virtual bool terminationRequested() = 0;
    virtual void report(const std::string& line) = 0;
};

// Watches until asked to end (0) or until the idle source is lost (1).
int watchIdleSession(IdleWatcherHost& host);

// The watcher on this session's own idle source, starting this program with `showArguments` (the
// saver switch first). Exits non-zero when the session offers no way to learn its idle time.
int runIdleWatcher(long idleMilliseconds, const std::vector<std::string>& showArguments);

}  // namespace vantor

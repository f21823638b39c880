/*
 * Starts the show in its own process when the session turns idle, and stops it when the watcher is
 * told to end or loses its idle source. runIdleWatcher opens the source, catches termination
 * signals and wraps source and show process in a SessionWatcherHost. watchIdleSession holds the
 * rules and reaches the system through that host alone; its result, 0 or 1, is handed back
 * unchanged.
 */
#include "shell/IdleWatcher.h"

#include <cstdio>
#include <memory>

#include "platform/ShowProcess.h"
#include "platform/TerminationSignals.h"

namespace vantor {
namespace {

// Short enough that a lost compositor or a SIGTERM ends the watcher well within a second.
constexpr int kWaitMilliseconds = 100;

class SessionWatcherHost final : public IdleWatcherHost {
public:
    SessionWatcherHost(platform::SessionIdle& idle, const std::vector<std::string>& showArguments)
        : idle_(idle), showArguments_(showArguments) {}
    platform::IdleState waitForNews(int milliseconds) override { return idle_.wait(milliseconds); }
    bool startShow(std::string& error) override { return show_.start(showArguments_, error); }
    bool showRunning() override { return show_.running(); }
    std::string showFailure() override { return show_.failure(); }
    void stopShow() override { show_.stop(); }
    bool terminationRequested() override { return platform::terminationRequested(); }
    void report(const std::string& line) override { fprintf(stderr, "vantor3d: %s\n", line.c_str()); }

private:
    // Both references are borrowed: the idle source and the argument list must outlive this host.
    platform::SessionIdle& idle_;
    const std::vector<std::string>& showArguments_;
    platform::ShowProcess show_;
};

}  // namespace

int watchIdleSession(IdleWatcherHost& host) {
    using platform::IdleState;
    bool idleBefore = false;
    bool showing = false;
    while (!host.terminationRequested()) {
        const IdleState state = host.waitForNews(kWaitMilliseconds);
        // Checked before the idle state, so a show that failed in the turn the source was lost
        // still gets its failure reported.
        if (showing && !host.showRunning()) {
            showing = false;
            const std::string failure = host.showFailure();
            if (!failure.empty()) host.report("the show ended with " + failure);
        }
        if (state == IdleState::Lost) {
            host.stopShow();
            host.report("the session's idle time can no longer be had; the watcher ends");
            return 1;
        }
        // A show starts as the session turns idle, not while it stays so: a show that failed waits
        // for input and the idle time once more.
        const bool idle = state == IdleState::Idle;
        if (idle && !idleBefore && !showing) {
            std::string error;
            showing = host.startShow(error);
            if (!showing) host.report("the show cannot start: " + error);
        }
        // Updated while a show runs too: if the show ends with the session still idle, idleBefore
        // is already true, and nothing starts until a turn that is not idle comes between.
        idleBefore = idle;
    }
    // Also reached when no show was started, so a host's stopShow must cope with that.
    host.stopShow();
    return 0;
}

int runIdleWatcher(long idleMilliseconds, const std::vector<std::string>& showArguments) {
    std::string tried;
    std::unique_ptr<platform::SessionIdle> idle = platform::openSessionIdle(idleMilliseconds, tried);
    if (idle == nullptr) {
        fprintf(stderr, "vantor3d: --idle finds no way to learn this session's idle time (looked for %s)\n",
                tried.c_str());
        return 1;
    }
    fprintf(stderr, "vantor3d: the show starts after %.2f minutes without input (idle time from %s)\n",
            idleMilliseconds / 60000.0, idle->sourceName());
    // Caught only once the source is open, so the early return above has nothing to release.
    platform::catchTerminationSignals();
    SessionWatcherHost host(*idle, showArguments);
    const int result = watchIdleSession(host);
    platform::releaseTerminationSignals();
    return result;
}

}  // namespace vantor

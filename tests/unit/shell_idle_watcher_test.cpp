// The idle watcher's rules, driven by a scripted session: when a show starts, that only one runs, that
// a failed start is reported once per attempt, and how the watcher ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/IdleWatcher.h"

namespace vantor {
namespace {

using platform::IdleState;

// One letter per wait: a(ctive), i(dle), l(ost); the script ending asks the watcher to end.
class ScriptedSession final : public IdleWatcherHost {
public:
    ScriptedSession(std::string states, int showTicks, bool showFails, bool startFails)
        : states_(std::move(states)), showTicks_(showTicks), showFails_(showFails), startFails_(startFails) {}

    IdleState waitForNews(int) override {
        const char c = states_[tick_++];
        if (ticksLeft_ > 0) --ticksLeft_;
        return c == 'i' ? IdleState::Idle : c == 'l' ? IdleState::Lost : IdleState::Active;
    }
    bool startShow(std::string& error) override {
        if (showRunning()) ++overlapping;
        if (startFails_) {
            error = "no process";
            return false;
        }
        ++starts;
        ticksLeft_ = showTicks_;
        return true;
    }
    bool showRunning() override { return ticksLeft_ > 0; }
    std::string showFailure() override { return showFails_ ? "exit status 1" : ""; }
    void stopShow() override {
        if (showRunning()) ++stopped;
        ticksLeft_ = 0;
    }
    bool terminationRequested() override { return tick_ >= states_.size(); }
    void report(const std::string& line) override { reports.push_back(line); }

    int starts = 0;
    int stopped = 0;
    int overlapping = 0;
    std::vector<std::string> reports;

private:
    std::string states_;
    size_t tick_ = 0;
    int showTicks_;
    bool showFails_;
    bool startFails_;
    int ticksLeft_ = 0;
};

struct WatchCase {
    const char* name;
    const char* states;
    int showTicks;  // how many waits a show lasts
    bool showFails;
    bool startFails;
    int result;
    int starts;
    int reports;
    int stopped;  // shows the watcher had to end itself
};

const WatchCase kCases[] = {
    {"a show on each turn to idle", "aaiiiaaaiiaa", 2, false, false, 0, 2, 0, 0},
    {"no show while the session stays active", "aaaaaa", 2, false, false, 0, 0, 0, 0},
    {"one show while idle lasts, none over it", "iiiiiiiiii", 3, false, false, 0, 1, 0, 0},
    {"an idle turn during a show starts no second one", "iaiaiaaa", 6, false, false, 0, 1, 0, 0},
    {"a show that fails is reported once per attempt", "iiiiiiaiiiii", 1, true, false, 0, 2, 2, 0},
    {"a start that fails is reported once per attempt", "iiiiaiii", 1, false, true, 0, 0, 2, 0},
    {"asked to end, the watcher ends its show", "aiii", 10, false, false, 0, 1, 0, 1},
    {"a lost source ends the watcher and its show", "aiiil", 10, false, false, 1, 1, 1, 1},
};

TEST(IdleWatcher, StartsShowsByTheRules) {
    for (const WatchCase& c : kCases) {
        ScriptedSession session(c.states, c.showTicks, c.showFails, c.startFails);
        EXPECT_EQ(watchIdleSession(session), c.result) << c.name;
        EXPECT_EQ(session.starts, c.starts) << c.name;
        EXPECT_EQ(static_cast<int>(session.reports.size()), c.reports) << c.name;
        EXPECT_EQ(session.stopped, c.stopped) << c.name;
        EXPECT_EQ(session.overlapping, 0) << c.name;
    }
}

}  // namespace
}  // namespace vantor

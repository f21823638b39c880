#pragma once
// The show in a process of its own, as the idle watcher starts it: this program again with the
// arguments given. At most one at a time per object; it never outlives the watcher.
#include <string>
#include <vector>

namespace vantor::platform {

class ShowProcess {
public:
    ShowProcess() = default;
    ShowProcess(const ShowProcess&) = delete;
    ShowProcess& operator=(const ShowProcess&) = delete;
    ~ShowProcess() { stop(); }

    // False, with the reason in `error`, when no process could be started.
    bool start(const std::vector<std::string>& arguments, std::string& error);
    // Whether it still runs; once it has ended, failure() says how.
    bool running();
    // How it ended, in words ("exit status 1", "signal 11"); empty while it runs or ended with 0.
    const std::string& failure() const { return failure_; }
    // Asks it to end, and ends it after a few seconds if it does not; nothing when none runs.
    void stop();

private:
    long id_ = 0;
    std::string failure_;
};

}  // namespace vantor::platform

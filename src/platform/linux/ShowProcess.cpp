/*
 * Runs the program again as a child process and tracks it through id_, where 0 means no child, and
 * failure_, which is left empty by an ordinary end. start forks and execs, running polls and
 * reaps, and stop asks, waits and then kills. An ended child still holds id_ until running or stop
 * collects it, and start refuses until then.
 */
#include "platform/ShowProcess.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

namespace vantor::platform {
namespace {

constexpr int kStopSeconds = 3;

std::string describeEnd(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? "" : "exit status " + std::to_string(WEXITSTATUS(status));
    // A show that SIGTERM ended takes everything down and then ends by it: an ordinary end.
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGTERM ? "" : "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

}  // namespace

bool ShowProcess::start(const std::vector<std::string>& arguments, std::string& error) {
    if (id_ != 0) {
        error = "a show already runs";
        return false;
    }
    std::vector<char*> argv;
    static char program[] = "vantor3d";
    argv.push_back(program);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t watcher = getpid();
    const pid_t child = fork();
    if (child < 0) {
        error = std::string("no process for the show: ") + strerror(errno);
        return false;
    }
    if (child == 0) {
        // The show ends with the watcher, however the watcher ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // A watcher that died before the prctl call would trigger no signal; the changed parent id
        // gives it away.
        if (getppid() != watcher) _exit(1);
        execv("/proc/self/exe", argv.data());
        // Reached only when execv fails; it surfaces in failure_ as "exit status 127".
        _exit(127);
    }
    id_ = child;
    failure_.clear();
    return true;
}

bool ShowProcess::running() {
    if (id_ == 0) return false;
    int status = 0;
    const pid_t ended = waitpid(static_cast<pid_t>(id_), &status, WNOHANG);
    if (ended == 0) return true;
    failure_ = ended > 0 ? describeEnd(status) : std::string("lost: ") + strerror(errno);
    id_ = 0;
    return false;
}

void ShowProcess::stop() {
    if (!running()) return;
    kill(static_cast<pid_t>(id_), SIGTERM);
    // time counts whole seconds, so the grace lasts between two and three seconds, not exactly
    // three.
    const time_t giveUp = time(nullptr) + kStopSeconds;
    while (running() && time(nullptr) < giveUp) usleep(20000);
    if (!running()) return;
    kill(static_cast<pid_t>(id_), SIGKILL);
    int status = 0;
    waitpid(static_cast<pid_t>(id_), &status, 0);
    failure_ = describeEnd(status);
    id_ = 0;
}

}  // namespace vantor::platform

#include "ChildTry.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <new>

#include "platform/TerminationSignals.h"

namespace vantor::tool {

ChildTry tryInChild(const std::function<int(size_t* counter)>& attempt) {
    ChildTry result;
    void* shared = mmap(nullptr, sizeof(size_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return result;
    size_t* counter = new (shared) size_t(0);
    // Caught before the fork, so that no stop is lost between the two.
    platform::catchTerminationSignals();
    fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        platform::releaseTerminationSignals();  // the try catches them itself if it can end well
        const int code = attempt(counter);
        fflush(stdout);  // _exit writes out nothing by itself
        _exit(code);
    }
    int status = 0;
    bool passedOn = false;
    bool waited = child > 0;
    while (waited && waitpid(child, &status, 0) != child) {
        if (errno != EINTR) {
            waited = false;
        } else if (platform::terminationRequested() && !passedOn) {
            kill(child, SIGTERM);
            passedOn = true;
        }
    }
    platform::releaseTerminationSignals();
    result.counted = *counter;
    munmap(shared, sizeof(size_t));
    if (!waited) return result;
    result.started = true;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    result.needsEveryFrame = !passedOn && WIFEXITED(status) && WEXITSTATUS(status) == kNeedsEveryFrame;
    return result;
}

}  // namespace vantor::tool

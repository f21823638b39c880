#pragma once
// A drawing command's quick first try, made in a child process: should it find a frame it cannot draw
// exactly the quick way, this process is still at a clean start and can draw every frame instead.
#include <cstddef>
#include <functional>

namespace vantor::tool {

// The exit of a try that met a flare whose fade was not settled at a frame it had to draw.
constexpr int kNeedsEveryFrame = 75;

struct ChildTry {
    bool started = false;  // false when no child could be made: nothing was tried
    int exitCode = 1;      // the child's, or 1 when it ended by a signal
    bool needsEveryFrame = false;  // it exited with kNeedsEveryFrame and was not asked to stop
    size_t counted = 0;    // what the child left in the counter it was given
};

// Runs `attempt` in a child process with a counter this process reads once it is done. To be called
// before any thread is started. A stop asked of this process (SIGTERM, Ctrl-C) is passed on to the
// child once, so that it ends its work the ordinary way; the child has a process group of its own, so
// a Ctrl-C reaches it through here only.
ChildTry tryInChild(const std::function<int(size_t* counter)>& attempt);

}  // namespace vantor::tool

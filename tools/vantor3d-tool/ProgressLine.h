#pragma once
// A progress line for a long run on a terminal: frames done, percent, frames per second and time left,
// redrawn in place a few times a second. Quiet when standard error is no terminal (logs, tests, CI).
#include <chrono>

namespace vantor::tool {

class ProgressLine {
public:
    explicit ProgressLine(long total);
    void update(long done);
    // Ends the line, so the next message starts on a line of its own.
    void finish();

private:
    using Clock = std::chrono::steady_clock;
    long total_;
    bool shown_;
    bool drawn_ = false;
    Clock::time_point start_, lastDrawn_;
};

}  // namespace vantor::tool

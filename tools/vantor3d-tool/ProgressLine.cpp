/*
 * Keeps one status line on standard error up to date, each redraw returning to the line's start
 * and writing over the last. Nothing is drawn, and so nothing ended, when that stream is no
 * terminal.
 */
#include "ProgressLine.h"

#include <cstdio>

#include "platform/Terminal.h"

namespace vantor::tool {

ProgressLine::ProgressLine(long total)
    : total_(total), shown_(platform::standardErrorIsTerminal()), start_(Clock::now()), lastDrawn_(start_) {}

void ProgressLine::update(long done) {
    if (!shown_) return;
    const Clock::time_point now = Clock::now();
    // The last frame is let through however soon it comes, so the line ends at 100%.
    if (done < total_ && now - lastDrawn_ < std::chrono::milliseconds(250)) return;
    lastDrawn_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double rate = seconds > 0.0 ? done / seconds : 0.0;
    // Adding 0.5 rounds to whole seconds: 100 of 400 frames in 10 s is 10 a second, leaving 0:30.
    const long left = rate > 0.0 ? static_cast<long>((total_ - done) / rate + 0.5) : 0;
    fprintf(stderr, "\rframe %ld of %ld  %3ld%%  %.1f frames/s  %ld:%02ld left ", done, total_,
            total_ > 0 ? done * 100 / total_ : 100, rate, left / 60, left % 60);
    fflush(stderr);
    drawn_ = true;
}

void ProgressLine::finish() {
    if (drawn_) fputc('\n', stderr);
    drawn_ = false;
}

}  // namespace vantor::tool

#pragma once
// The frame clock: every motion of the show is driven by measured time on the host's high-resolution
// counter. frameClock measures each frame; fpsClock the one-second window of the frame-rate overlay,
// which also clears the mouse's travel (so slow drift never adds up to an exit).
#include <cstdint>

#include "render/FrameRateWindow.h"

namespace vantor {

class FrameClock {
public:
    // lastCount = the counter now.
    void restart();
    // elapsed = seconds from lastCount to now; lastCount stays.
    double measure();

    int64_t lastCount = 0;
    double elapsed = 0.0;
};

// Where the clocks read the counter; the host's own unless a test stands in for it.
struct CounterSource {
    int64_t (*count)();
    int64_t (*frequency)();
};
// Returns the previous source.
CounterSource setCounterSource(CounterSource source);

struct FrameTiming {
    double secondsPerTick = 0.0;  // 1 / the counter's frequency; 0 before initFrequency
    FrameClock frameClock;
    FrameClock fpsClock;
    int32_t framesThisSecond = 0;
    int32_t framesPerSecond = 0;  // frames of the last full window
};

extern FrameTiming frameTiming;

// Reads the counter's frequency once; before any clock is used.
void initFrequency();

// Once per drawn frame: when more than a second has passed since the window opened, the frames counted
// in it become framesPerSecond, the count and the mouse's travel start again and so does the window.
void tickFrameRate();

// The frame-rate window on the wall clock, as the frame composer drives it.
class ClockFrameRate : public FrameRateWindow {
public:
    void tick() override { tickFrameRate(); }
    void countFrame() override { ++frameTiming.framesThisSecond; }
    int32_t framesPerSecond() const override { return frameTiming.framesPerSecond; }
};

}  // namespace vantor

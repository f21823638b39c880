#include "shell/FrameClock.h"

#include "platform/PerformanceCounter.h"
#include "shell/SaverInput.h"

namespace vantor {

FrameTiming frameTiming;

namespace {

CounterSource counter = {platform::performanceCounter, platform::performanceFrequency};

}  // namespace

CounterSource setCounterSource(CounterSource source) {
    const CounterSource previous = counter;
    counter = source;
    return previous;
}

void FrameClock::restart() { lastCount = counter.count(); }

double FrameClock::measure() {
    const int64_t now = counter.count();
    elapsed = (static_cast<double>(now) - static_cast<double>(lastCount)) * frameTiming.secondsPerTick;
    return elapsed;
}

void initFrequency() {
    const int64_t frequency = counter.frequency();
    // The host always has a counter (it falls back to the time of day in microseconds); a frequency it
    // cannot give leaves the clocks standing rather than dividing by zero.
    frameTiming.secondsPerTick = frequency > 0 ? 1.0 / static_cast<double>(frequency) : 0.0;
}

void tickFrameRate() {
    if (frameTiming.fpsClock.measure() <= 1.0) return;
    frameTiming.framesPerSecond = frameTiming.framesThisSecond;
    frameTiming.framesThisSecond = 0;
    saverInput.mouseTravel = 0.0f;
    frameTiming.fpsClock.restart();
}

}  // namespace vantor

#pragma once
// The one-second frame-rate window of the frame clock, as the composed frame uses it. The saver's
// clock measures wall time; a still render counts its fixed steps.
#include <cstdint>

namespace vantor {

class FrameRateWindow {
public:
    virtual ~FrameRateWindow() = default;
    // Closes the window once more than a second has passed since it opened (tickFrameRate).
    virtual void tick() = 0;
    // One more frame completed in the open window.
    virtual void countFrame() = 0;
    // Frames of the last full window: what the frame-rate overlay shows.
    virtual int32_t framesPerSecond() const = 0;
};

// A window driven by a step of known length instead of a clock. At 1/60 s a window closes at its 62nd
// frame, the first past one second, and shows 61, as a display at a steady 60 frames per second may.
class SteppedFrameRate : public FrameRateWindow {
public:
    explicit SteppedFrameRate(double stepSeconds) : step_(stepSeconds) {}
    void tick() override;
    void countFrame() override { ++framesThisSecond_; }
    int32_t framesPerSecond() const override { return framesPerSecond_; }
    // Time passed since the window opened; the still renderer adds one step per frame.
    void advance() { ++stepsOpen_; }

private:
    double step_;
    long stepsOpen_ = 0;  // counted, not summed, so sixty steps of 1/60 s are exactly one second
    int32_t framesThisSecond_ = 0;
    int32_t framesPerSecond_ = 0;
};

}  // namespace vantor

#pragma once
// The loading screen: the progress picture redrawn while the data loads, then the timed sequence in which
// the pictures grow and fade out while the screen turns white.
#include "platform/GlContext.h"
#include "scene/ObjectFileLoader.h"

namespace vantor {

constexpr float kLoadingSeconds = 6.0f;

// The load picture with the four corner pieces, the same however many blocks are in. The caller clears
// before and swaps after.
void drawProgressScreen();

// The progress screen shown as start-up loads the object files. Every loaded block is counted; the
// picture, which the count does not change, is redrawn and shown for the first block and then at most
// every kRedrawSeconds, so that an unchanged picture does not cost the load a full frame per block.
class LoadingProgressScreen : public LoadProgress {
public:
    static constexpr double kRedrawSeconds = 0.1;
    using Clock = double (*)();  // seconds on a steady clock

    explicit LoadingProgressScreen(platform::GlContext& context, Clock clock = steadySeconds)
        : context_(context), clock_(clock) {}
    void loadStarting() override;
    void objectLoaded() override;
    int count() const { return count_; }

    static double steadySeconds();

private:
    void redraw(double now);
    platform::GlContext& context_;
    Clock clock_;
    int count_ = 0;
    double shownAt_ = 0.0;
    bool shown_ = false;
};

// Advances the loading timer by the last frame's seconds and draws that moment of the sequence.
void drawTimedLoadingScreen(double frameSeconds);

}  // namespace vantor

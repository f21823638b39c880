#pragma once
// The loading screen: the progress picture redrawn while the data loads, then the timed sequence in which
// the pictures grow and fade out while the screen turns white.
#include "platform/GlContext.h"
#include "scene/ObjectFileLoader.h"

namespace vantor {

constexpr float kLoadingSeconds = 6.0f;

// The load picture with the four corner pieces. The caller clears before and swaps after.
void drawProgressScreen(int loadedCount);

// The progress screen redrawn and shown after every loaded block, as start-up loads the object files.
class LoadingProgressScreen : public LoadProgress {
public:
    explicit LoadingProgressScreen(platform::GlContext& context) : context_(context) {}
    void objectLoaded() override;

private:
    platform::GlContext& context_;
    int count_ = 0;
};

// Advances the loading timer by the last frame's seconds and draws that moment of the sequence.
void drawTimedLoadingScreen(double frameSeconds);

}  // namespace vantor

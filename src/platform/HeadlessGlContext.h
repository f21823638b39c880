#pragma once
// An offscreen GL context with no display (OSMesa): the same render code draws into memory.
#include <memory>

#include "platform/GlContext.h"

namespace vantor::platform {

struct HeadlessOptions {
    int width = 1280;
    int height = 720;
    // Behave like a driver without ARB multitexture: its entry points are not found.
    bool withoutMultiTexture = false;
};

class HeadlessGlContext : public GlContext {
public:
    // The display ramp of a headless context is its own: linear at creation, kept as it is set.
    GammaRamp displayRamp;

    bool setGammaRamp(const GammaRamp& ramp) override {
        if (!rampChanged_) savedRamp_ = displayRamp;
        rampChanged_ = true;
        displayRamp = ramp;
        return true;
    }
    void restoreGammaRamp() override {
        if (rampChanged_) displayRamp = savedRamp_;
        rampChanged_ = false;
    }

    // Colour buffer, RGBA bytes, bottom row first, valid after glFinish.
    virtual const unsigned char* pixels() const = 0;

private:
    GammaRamp savedRamp_;
    bool rampChanged_ = false;
};

// nullptr (with a message on standard error) when OSMesa cannot make a context or the GL calls of this
// program are not served by it.
std::unique_ptr<HeadlessGlContext> createHeadlessGlContext(const HeadlessOptions& options);

}  // namespace vantor::platform

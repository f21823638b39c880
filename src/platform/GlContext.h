#pragma once
// The GL context a backend gives the render code: the desktop window's or an offscreen one.
// The render code draws with plain GL calls once the context is current; this is what it asks of the host.
#include <cstdint>

namespace vantor::platform {

// The display's gamma ramp: 256 entries per channel, red, then green, then blue.
struct GammaRamp {
    uint16_t red[256];
    uint16_t green[256];
    uint16_t blue[256];
};

class GlContext {
public:
    virtual ~GlContext() = default;

    virtual bool makeCurrent() = 0;
    virtual void swapBuffers() = 0;
    // An entry point of the driver by name, or nullptr when the driver lacks it.
    virtual void* procAddress(const char* name) = 0;

    // False when the driver has no swap control; then the driver's default stays.
    virtual bool hasSwapInterval() = 0;
    virtual bool setSwapInterval(int interval) = 0;

    // The ramp of the display the context draws to; false when there is none to set. The context is
    // the one keeper of the display's own ramp: it keeps the ramp found before its first set, and
    // restoreGammaRamp puts that back (the linear ramp where it could not be read); restoring does
    // nothing when no ramp was set.
    virtual bool setGammaRamp(const GammaRamp& ramp) = 0;
    virtual void restoreGammaRamp() = 0;

    // Size of the drawable in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
};

}  // namespace vantor::platform

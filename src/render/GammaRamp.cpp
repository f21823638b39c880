#include "render/GammaRamp.h"

#include <cmath>

#include "render/OpenGlSetup.h"

namespace vantor {
namespace {

struct SavedRamp {
    platform::GammaRamp ramp;
    bool saved = false;    // the display's ramp was read
    bool changed = false;  // the show has set a ramp of its own since
};
SavedRamp savedDisplayRamp;

void fillChannel(uint16_t* entries, float exponent) {
    for (int i = 0; i < 256; ++i)
        entries[i] = static_cast<uint16_t>(static_cast<uint32_t>(std::pow(i / 256.0, static_cast<double>(exponent)) * 65536.0));
}

}  // namespace

float gammaExponent(uint32_t gamma) {
    const float clamped = gamma > 100 ? 100.0f : static_cast<float>(gamma);
    return 1.0f - ((clamped - 50.0f) / 50.0f) * 0.5f;
}

void computeGammaRamp(float red, float green, float blue, platform::GammaRamp& ramp) {
    fillChannel(ramp.red, red);
    fillChannel(ramp.green, green);
    fillChannel(ramp.blue, blue);
}

bool setGammaRamp(float red, float green, float blue) {
    platform::GlContext* context = saverContext();
    if (context == nullptr) return false;
    platform::GammaRamp ramp;
    computeGammaRamp(red, green, blue, ramp);
    return context->setGammaRamp(ramp);
}

void saveDisplayGammaRamp() {
    platform::GlContext* context = saverContext();
    if (context == nullptr || savedDisplayRamp.changed) return;
    savedDisplayRamp.saved = context->getGammaRamp(savedDisplayRamp.ramp);
    savedDisplayRamp.changed = true;
}

void restoreDisplayGammaRamp() {
    platform::GlContext* context = saverContext();
    if (context == nullptr || !savedDisplayRamp.changed) return;
    // A display whose ramp could not be read gets the linear ramp, the nearest thing to its own.
    if (savedDisplayRamp.saved) context->setGammaRamp(savedDisplayRamp.ramp);
    else setGammaRamp(1.0f, 1.0f, 1.0f);
    savedDisplayRamp = SavedRamp{};
}

}  // namespace vantor

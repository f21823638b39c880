#include "render/GammaRamp.h"

#include <cmath>

#include "render/OpenGlSetup.h"

namespace vantor {
namespace {

// Whether the show has asked the context for a ramp of its own since start-up: only then is there
// anything to put back (the context keeps the ramp itself).
bool rampAskedFor = false;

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
    rampAskedFor = true;
    return context->setGammaRamp(ramp);
}

void restoreDisplayGammaRamp() {
    platform::GlContext* context = saverContext();
    if (context == nullptr || !rampAskedFor) return;
    context->restoreGammaRamp();
    rampAskedFor = false;
}

}  // namespace vantor

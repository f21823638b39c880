#pragma once
// The display's gamma ramp from the Gamma setting. The user's own ramp is kept by the context (the
// platform backend), which puts it back when asked.
#include <cstdint>

#include "platform/GlContext.h"

namespace vantor {

// 1.5 at Gamma 0, 1.0 at 50, 0.5 at 100; larger values count as 100 (a ramp that would fall or divide
// by zero is never made).
float gammaExponent(uint32_t gamma);

// entry i = (i / 256)^e * 65536 truncated, per channel; exponent 1 gives the linear ramp i * 256.
void computeGammaRamp(float red, float green, float blue, platform::GammaRamp& ramp);

// Computes the ramp and hands it to the saver's context; true when the display took it.
bool setGammaRamp(float red, float green, float blue);

// Asks the saver's context to put back the display's own ramp, so a user's calibration survives the
// show; nothing changes when the show never set one (DefGamma set).
void restoreDisplayGammaRamp();

}  // namespace vantor

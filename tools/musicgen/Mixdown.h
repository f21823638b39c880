#pragma once
// From score to finished sound: every note into the buses, echo and reverb run round the loop until
// their tails have settled, then the mix brought to its final level.
#include "LoopBuffer.h"
#include "Score.h"

namespace musicgen {

// Stereo at kSampleRate, loopSeconds long, peaking at kPeakLevel.
constexpr float kPeakLevel = 0.70794578f;  // -3 dBFS: headroom for the encoder's overshoot
LoopBuffer mixdown(const Score& score);

}  // namespace musicgen

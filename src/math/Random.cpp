/*
 * Advances one 32-bit state per draw, so callers share a sequence that seeding restarts.
 */
#include "math/Random.h"

namespace vantor {
namespace {
uint32_t state = 1;
}

int randomInt() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

void seedRandom(uint32_t seed) { state = seed; }

uint32_t randomState() { return state; }

}  // namespace vantor

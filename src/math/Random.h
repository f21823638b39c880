#pragma once
// The one shared random generator: state = state * 214013 + 2531011, result bits 16..30 (0..32767).
#include <cstdint>

namespace vantor {

int randomInt();
void seedRandom(uint32_t seed);
uint32_t randomState();

}  // namespace vantor

#pragma once
// The host's high-resolution counter: ticks since some moment, and ticks per second.
#include <cstdint>

namespace vantor::platform {

int64_t performanceCounter();
int64_t performanceFrequency();

}  // namespace vantor::platform

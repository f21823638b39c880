/*
 * Wraps SDL's high-resolution clock; a tick difference divided by the frequency gives seconds.
 */
#include "platform/PerformanceCounter.h"

#include <SDL.h>

namespace vantor::platform {

// Signed, so subtracting a later reading gives a negative difference.
int64_t performanceCounter() { return static_cast<int64_t>(SDL_GetPerformanceCounter()); }
int64_t performanceFrequency() { return static_cast<int64_t>(SDL_GetPerformanceFrequency()); }

}  // namespace vantor::platform

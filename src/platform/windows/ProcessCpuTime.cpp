#include "platform/ProcessCpuTime.h"

#include <windows.h>

#include <cstdint>

namespace vantor::platform {
namespace {

// FILETIME counts 100-nanosecond intervals.
double seconds(const FILETIME& time) {
    const uint64_t ticks = (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return static_cast<double>(ticks) / 1e7;
}

}  // namespace

// Kernel and user time of every thread, the loaders' and the music's as well as the main one's.
double processCpuSeconds() {
    FILETIME created, ended, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user)) return 0.0;
    return seconds(kernel) + seconds(user);
}

}  // namespace vantor::platform

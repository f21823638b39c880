/*
 * Counts the cores in the process's affinity mask on Linux, falling back to the machine's count,
 * or to 1 when that is unknown.
 */
#include "platform/UsableCores.h"

#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace vantor::platform {

int usableCores() {
#if defined(__linux__)
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0) return CPU_COUNT(&cores);
#endif
    const int machine = static_cast<int>(std::thread::hardware_concurrency());
    return machine > 0 ? machine : 1;
}

}  // namespace vantor::platform

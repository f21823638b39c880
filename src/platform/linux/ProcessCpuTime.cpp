/*
 * Reads the CPU time used by all threads of the process, as seconds with a fraction; a failed
 * clock read gives 0.0.
 */
#include "platform/ProcessCpuTime.h"

#include <ctime>

namespace vantor::platform {

double processCpuSeconds() {
    timespec used{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) != 0) return 0.0;
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

}  // namespace vantor::platform

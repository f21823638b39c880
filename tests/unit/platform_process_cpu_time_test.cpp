#include "platform/ProcessCpuTime.h"

#include <gtest/gtest.h>

#include <ctime>
#include <thread>

namespace {

double threadCpuSeconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

}  // namespace

// The show's loaders and music run on threads of their own: their time counts as well as the main
// thread's, which here only waits.
TEST(ProcessCpuTime, CountsEveryThread) {
    const double before = vantor::platform::processCpuSeconds();
    double workerSeconds = 0.0;
    std::thread worker([&workerSeconds] {
        const double start = threadCpuSeconds();
        volatile unsigned sink = 0;
        while (threadCpuSeconds() - start < 0.2)
            for (unsigned i = 0; i < 100000; ++i) sink = sink + i;
        workerSeconds = threadCpuSeconds() - start;
    });
    worker.join();
    EXPECT_GE(vantor::platform::processCpuSeconds() - before, workerSeconds);
}

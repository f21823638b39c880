#pragma once
// Counts heap allocations (malloc and its kin, so operator new too) made while counting is on: those
// of the thread that switched it on, and those of every other thread (the GL driver's workers).
namespace bench {

struct AllocationCount {
    long thisThread = 0;
    long otherThreads = 0;
};

void startCountingAllocations();
AllocationCount stopCountingAllocations();

}  // namespace bench

#pragma once
// Counts heap allocations (malloc and its kin, so operator new too) made while counting is on: those
// of the thread that switched it on, telling the program's own from those a library (the GL driver)
// makes, and those of every other thread (the GL driver's workers).
namespace bench {

struct AllocationCount {
    long thisThread = 0;
    long fromProgram = 0;  // of those, called from the program's own code rather than a library
    long otherThreads = 0;
};

void startCountingAllocations();
// From now on the first few thousand counted allocations of the counting thread keep their call
// stacks; printAllocationStacks shows the most frequent.
void keepAllocationStacks();
void printAllocationStacks(int top);
AllocationCount stopCountingAllocations();

}  // namespace bench

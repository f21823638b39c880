// The harness's malloc hook: the program's own malloc family, forwarding to the C library's, so every
// allocation in the process (the show's, the C++ library's, the GL driver's) passes through it.
#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {

std::atomic<bool> counting{false};
std::atomic<long> otherThreads{0};
thread_local bool countingThread = false;
thread_local long thisThread = 0;

void counted() {
    if (!counting.load(std::memory_order_relaxed)) return;
    if (countingThread) ++thisThread;
    else otherThreads.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

extern "C" {

void* malloc(size_t size) {
    counted();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    counted();
    return __libc_calloc(count, size);
}
void* realloc(void* block, size_t size) {
    counted();
    return __libc_realloc(block, size);
}
void* memalign(size_t alignment, size_t size) {
    counted();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    counted();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** block, size_t alignment, size_t size) {
    counted();
    void* got = __libc_memalign(alignment, size);
    if (got == nullptr) return ENOMEM;
    *block = got;
    return 0;
}

}  // extern "C"

namespace bench {

void startCountingAllocations() {
    countingThread = true;
    thisThread = 0;
    otherThreads = 0;
    counting = true;
}

AllocationCount stopCountingAllocations() {
    counting = false;
    countingThread = false;
    return {thisThread, otherThreads.load()};
}

}  // namespace bench

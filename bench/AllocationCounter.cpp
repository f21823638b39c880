// The harness's malloc hook: the program's own malloc family, forwarding to the C library's, so every
// allocation in the process (the show's, the C++ library's, the GL driver's) passes through it.
#include "AllocationCounter.h"

#include <execinfo.h>
#include <link.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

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
thread_local long fromProgram = 0;

// The program's own code (the show, the C++ library's templates built into it, operator new below):
// an allocation called from there is the show's, one called from a shared library is that library's.
uintptr_t programStart = 0, programEnd = 0;

int findProgram(dl_phdr_info* info, size_t, void*) {
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
        programStart = info->dlpi_addr + segment.p_vaddr;
        programEnd = programStart + segment.p_memsz;
    }
    return 1;  // the first object is the program
}

// Where the counted allocations of the counting thread come from, when asked: call stacks kept in a
// fixed table, so that keeping them allocates nothing.
constexpr int kDepth = 40;
constexpr int kKept = 4096;
bool keepStacks = false;
void* stacks[kKept][kDepth];
int stacksKept = 0;
thread_local bool inHook = false;

void counted(void* caller) {
    if (!counting.load(std::memory_order_relaxed)) return;
    if (!countingThread) {
        otherThreads.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    ++thisThread;
    const uintptr_t at = reinterpret_cast<uintptr_t>(caller);
    if (at >= programStart && at < programEnd) ++fromProgram;
    if (keepStacks && !inHook && stacksKept < kKept) {
        inHook = true;
        void* frames[kDepth + 2] = {};
        const int got = backtrace(frames, kDepth + 2);
        for (int i = 2; i < got; ++i) stacks[stacksKept][i - 2] = frames[i];
        ++stacksKept;
        inHook = false;
    }
}

}  // namespace

extern "C" {

void* malloc(size_t size) {
    counted(__builtin_return_address(0));
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    counted(__builtin_return_address(0));
    return __libc_calloc(count, size);
}
void* realloc(void* block, size_t size) {
    counted(__builtin_return_address(0));
    return __libc_realloc(block, size);
}
void* memalign(size_t alignment, size_t size) {
    counted(__builtin_return_address(0));
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    counted(__builtin_return_address(0));
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** block, size_t alignment, size_t size) {
    counted(__builtin_return_address(0));
    void* got = __libc_memalign(alignment, size);
    if (got == nullptr) return ENOMEM;
    *block = got;
    return 0;
}

}  // extern "C"

// operator new in the program itself, so that its calls to malloc are told apart from a library's.
void* operator new(size_t size) {
    void* block = malloc(size > 0 ? size : 1);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { free(block); }
void operator delete[](void* block) noexcept { free(block); }
void operator delete(void* block, size_t) noexcept { free(block); }
void operator delete[](void* block, size_t) noexcept { free(block); }

namespace bench {

void keepAllocationStacks() {
    // The unwinder allocates on its first use: once before counting starts.
    void* frames[4];
    backtrace(frames, 4);
    keepStacks = true;
}

void printAllocationStacks(int top) {
    std::map<std::string, int> tally;
    for (int i = 0; i < stacksKept; ++i) {
        char** names = backtrace_symbols(stacks[i], kDepth);
        // The first frames of our own program: the calls that made the library below allocate.
        std::string key;
        int ours = 0;
        for (int d = 0; d < kDepth && stacks[i][d] != nullptr && ours < 3; ++d)
            if (strstr(names[d], ".so") == nullptr) {
                key += std::string("    ") + names[d] + "\n";
                ++ours;
            }
        free(names);
        ++tally[key];
    }
    std::vector<std::pair<int, std::string>> sorted;
    for (const auto& [key, count] : tally) sorted.push_back({count, key});
    std::sort(sorted.rbegin(), sorted.rend());
    for (int i = 0; i < top && i < static_cast<int>(sorted.size()); ++i)
        printf("  %d allocations from:\n%s", sorted[i].first, sorted[i].second.c_str());
}

void startCountingAllocations() {
    if (programEnd == 0) dl_iterate_phdr(findProgram, nullptr);
    countingThread = true;
    thisThread = 0;
    fromProgram = 0;
    otherThreads = 0;
    counting = true;
}

AllocationCount stopCountingAllocations() {
    counting = false;
    countingThread = false;
    return {thisThread, fromProgram, otherThreads.load()};
}

}  // namespace bench

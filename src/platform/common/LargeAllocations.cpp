#include "platform/common/LargeAllocations.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vantor::platform {

void returnLargeBlocksToSystem() {
#if defined(__GLIBC__)
    // glibc's default threshold rises to the largest block freed so far, which keeps every later picture
    // in the heap; fixed at its starting value it stays put.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace vantor::platform

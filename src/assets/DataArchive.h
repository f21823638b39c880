#pragma once
// The data archive: a store-only RAR (1.5-2.x block format) held in memory.
// Member paths match without regard to case, with '\' and '/' alike.
#include <cstddef>
#include <cstdint>

namespace vantor {

// The one operation the system asks of the archive reader: a newly allocated (malloc) buffer with the
// member's bytes and its size, or false with no buffer and size 0. The caller frees the buffer.
bool readArchiveMember(const unsigned char* archive, size_t archiveSize, const char* path, unsigned char** buffer,
                       uint32_t* size);

}  // namespace vantor

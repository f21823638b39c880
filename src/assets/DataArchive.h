#pragma once
// The data archive: a store-only RAR (1.5-2.x block format) held in memory.
// Member paths match without regard to case, with '\' and '/' alike; folder entries are never members.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/MemberPath.h"

namespace vantor {

constexpr size_t kMaxMemberPath = 99;

// The one operation the system asks of the archive reader: a newly allocated (malloc) buffer with the
// member's bytes and its size, or false with no buffer and size 0. The caller frees the buffer.
// A member whose bytes do not match the CRC-32 of its header fails; so does a path longer than 99
// characters. The headers are read once per archive (by address and size) into an index.
bool readArchiveMember(const unsigned char* archive, size_t archiveSize, const char* path, unsigned char** buffer,
                       uint32_t* size);

struct ArchiveMember {
    std::string path;  // as stored, '\' between folders
    uint32_t size = 0;
};

// The member files in archive order, folders left out; false with the first fault in `problem` when
// the headers are damaged.
bool listArchiveMembers(const unsigned char* archive, size_t archiveSize, std::vector<ArchiveMember>* members,
                        std::string* problem);

// Reads every header and every member and checks each member's CRC-32; the first fault in `problem`.
bool checkArchive(const unsigned char* archive, size_t archiveSize, std::string* problem);

}  // namespace vantor

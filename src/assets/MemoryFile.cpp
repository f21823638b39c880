/*
 * Reads from one block of bytes through a position that moves with the reads. `fromResource_`
 * decides ownership: clear means a heap buffer from readArchiveMember that must be freed, set
 * means borrowed bytes that must outlive their use here. The position may run past the size, and
 * reads there leave the destination unchanged.
 */
#include "assets/MemoryFile.h"

#include <cstdlib>
#include <cstring>

#include "assets/DataArchive.h"
#include "assets/EmbeddedResources.h"

namespace vantor {

bool MemoryFile::OpenResource(uint16_t id) {
    // A buffer of an earlier member is released; the position stays where it is.
    if (data_ != nullptr && !fromResource_) free(const_cast<unsigned char*>(data_));
    ResourceBytes r = findResource(kCustomData, id);
    data_ = r.data;
    size_ = r.size;
    fromResource_ = true;
    return true;
}

bool MemoryFile::OpenMember(const char* path) {
    // Comes first, as it needs `fromResource_` still describing the old bytes.
    Close();
    strncpy(memberName_, path, kMaxMemberName);
    // strncpy writes no terminator when the path fills the limit.
    memberName_[kMaxMemberName] = '\0';
    fromResource_ = false;
    ResourceBytes archive = findResource(kCustomData, kResDataArchive);
    unsigned char* buffer = nullptr;
    uint32_t size = 0;
    bool ok = readArchiveMember(archive.data, archive.size, path, &buffer, &size);
    data_ = buffer;
    size_ = size;
    position_ = 0;
    return ok;
}

void MemoryFile::OpenBytes(const unsigned char* bytes, uint32_t byteCount) {
    Close();
    data_ = bytes;
    size_ = byteCount;
    // Marks the bytes as the caller's, so Close does not free them.
    fromResource_ = true;
}

void MemoryFile::Read(void* destination, uint32_t n) {
    if (n == 0) return;
    if (position_ < size_) {
        // With 10 bytes, position 8 and n = 4, two are copied and the position becomes 12.
        uint32_t available = size_ - position_;
        memcpy(destination, data_ + position_, n < available ? n : available);
    }
    // The position still advances by n; it saturates rather than wrap on absurd counts.
    position_ = (UINT32_MAX - position_ < n) ? UINT32_MAX : position_ + n;
}

void MemoryFile::ReadUnlessAtEnd(void* destination, uint32_t n) {
    if (!AtEnd()) Read(destination, n);
}

void MemoryFile::Seek(int32_t offset, int origin) {
    // Origin 1 counts from the position, any other value from the start.
    int64_t base = origin == 1 ? static_cast<int64_t>(position_) : 0;
    int64_t target = base + offset;
    if (target < 0) target = 0;
    if (target > UINT32_MAX) target = UINT32_MAX;
    position_ = static_cast<uint32_t>(target);
}

void MemoryFile::ReadLine(char* destination, size_t capacity) {
    size_t length = 0;
    unsigned char byte = 0;
    Read(&byte, 1);
    while (byte == ' ' && !AtEnd()) Read(&byte, 1);
    while (byte != '\n' && !AtEnd()) {
        // An overlong line is cut but still consumed: capacity 4 keeps 3 characters and the
        // terminator.
        if (byte != '\r' && length + 1 < capacity) destination[length++] = static_cast<char>(byte);
        Read(&byte, 1);
    }
    if (capacity > 0) destination[length] = '\0';
}

void MemoryFile::Close() {
    if (data_ != nullptr && !fromResource_) free(const_cast<unsigned char*>(data_));
    data_ = nullptr;
    size_ = 0;
    position_ = 0;
}

}  // namespace vantor

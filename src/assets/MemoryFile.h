#pragma once
// A read-only byte buffer with a cursor, opened from an embedded resource or an archive member.
// Its ReadLine is the one line reader of every text parser.
#include <cstddef>
#include <cstdint>

namespace vantor {

class MemoryFile {
public:
    static constexpr int kMaxMemberName = 99;

    MemoryFile() = default;
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    virtual ~MemoryFile() { Close(); }

    // Points at resource memory (type "CustomData"); always true, empty when the resource is missing.
    bool OpenResource(uint16_t id);
    // Reads the member of the data archive (resource 136) into a buffer of its own. False, and empty,
    // for a missing member, one whose bytes fail their CRC, or a path longer than 99 characters.
    bool OpenMember(const char* path);
    // Takes bytes the caller keeps alive, as a resource (tests, tools and loose files use it).
    void OpenBytes(const unsigned char* bytes, uint32_t byteCount);

    // Copies n bytes; where fewer remain only those are copied, and the position still advances by n.
    void Read(void* destination, uint32_t n);
    void ReadUnlessAtEnd(void* destination, uint32_t n);
    // origin 0: from the start; origin 1: from the position.
    void Seek(int32_t offset, int origin);
    bool AtEnd() const { return position_ > size_; }
    // Reads one text line into a buffer of `capacity` bytes (text is cut to capacity - 1; the rest of the
    // line is still consumed). Leading spaces are skipped, CRs dropped, the LF consumed and not stored.
    void ReadLine(char* destination, size_t capacity);
    template <size_t N>
    void ReadLine(char (&destination)[N]) {
        ReadLine(destination, N);
    }
    void Close();

    const unsigned char* data() const { return data_; }
    uint32_t size() const { return size_; }
    uint32_t position() const { return position_; }
    const char* memberName() const { return memberName_; }
    bool fromResource() const { return fromResource_; }

private:
    char memberName_[kMaxMemberName + 1] = {};
    const unsigned char* data_ = nullptr;
    uint32_t size_ = 0;
    uint32_t position_ = 0;
    bool fromResource_ = false;
};

}  // namespace vantor

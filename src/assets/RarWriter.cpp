/*
 * Builds a whole archive in memory, one block after another, in a single growing buffer. Each
 * header is begun with an empty CRC field, filled in, and then finished, which computes the CRC
 * over what was appended. The caller's archive is replaced only after the last block, so a refused
 * entry leaves it as it was.
 */
#include "assets/RarWriter.h"

#include "assets/Crc32.h"
#include "assets/RarBlocks.h"

namespace vantor {
namespace {

// Appends little-endian fields to one buffer and remembers where the current block starts. Calls
// must run begin, fields, finish for each block, since there is room for only one open header.
class BlockBuilder {
public:
    void u8(uint32_t v) { bytes_.push_back(static_cast<unsigned char>(v)); }
    void u16(uint32_t v) {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    void u32(uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void text(const std::string& s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); }

    // Starts a block; HEAD_CRC is filled in by finish().
    void begin(uint8_t type, uint16_t flags, uint16_t headerSize) {
        start_ = bytes_.size();
        u16(0);
        u8(type);
        u16(flags);
        u16(headerSize);
    }
    // Takes everything from the type byte to the end of the buffer as the header, so it must run
    // before any member data is appended.
    void finish() {
        uint32_t crc = crc32(bytes_.data() + start_ + 2, bytes_.size() - start_ - 2) & 0xFFFF;
        bytes_[start_] = static_cast<unsigned char>(crc & 0xFF);
        bytes_[start_ + 1] = static_cast<unsigned char>(crc >> 8);
    }
    std::vector<unsigned char>& bytes() { return bytes_; }

private:
    std::vector<unsigned char> bytes_;
    size_t start_ = 0;
};

}  // namespace

bool writeRarArchive(const std::vector<RarEntry>& entries, std::vector<unsigned char>* archive, std::string* error) {
    using namespace rar;
    BlockBuilder out;
    out.bytes().assign(std::begin(kSignature), std::end(kSignature));

    // The 13 bytes are the 7 of the common header and the 6 reserved ones below.
    out.begin(kMainHeader, 0, kMainHeaderSize);
    out.u16(0);  // reserved
    out.u32(0);  // reserved
    out.finish();

    for (const RarEntry& entry : entries) {
        // The header size is a 16-bit field that counts the 32 fixed bytes and the path, so a path
        // may have at most 65535 - 32 = 65503 bytes.
        if (entry.path.empty() || entry.path.size() > 0xFFFF - kFileHeaderFixedSize) {
            *error = "cannot store the path '" + entry.path + "'";
            return false;
        }
        if (entry.bytes.size() > 0xFFFFFFFFu) {
            *error = entry.path + ": 4 GiB or more cannot be stored";
            return false;
        }
        const uint32_t size = static_cast<uint32_t>(entry.bytes.size());
        const uint16_t flags = kRarLongBlock | (entry.directory ? kFileDirectory : 0);
        // The size is stated before the fields are written, so it must match what follows: a path
        // of 10 bytes gives 42.
        out.begin(kFileHeader, flags, static_cast<uint16_t>(kFileHeaderFixedSize + entry.path.size()));
        out.u32(size);  // packed size: stored as is
        out.u32(size);  // unpacked size
        out.u8(kHostWin32);
        out.u32(entry.directory ? 0 : crc32(entry.bytes.data(), entry.bytes.size()));
        out.u32(kFixedDosTime);
        out.u8(kVersion20);
        out.u8(kMethodStore);
        out.u16(static_cast<uint32_t>(entry.path.size()));
        out.u32(entry.directory ? kAttributeDirectory : kAttributeArchive);
        out.text(entry.path);
        out.finish();
        // Appended after finish(), so that the header CRC does not take in the data.
        out.bytes().insert(out.bytes().end(), entry.bytes.begin(), entry.bytes.end());
    }

    // readRarDirectory rejects an archive that lacks this block.
    out.begin(kEndOfArchive, kRarSkipIfUnknown, kBlockHeaderSize);
    out.finish();
    *archive = std::move(out.bytes());
    return true;
}

}  // namespace vantor

/*
 * Walks an archive block by block, from the signature to the end block, and collects the file
 * headers on the way. The size and CRC of a header are checked before its other fields are used,
 * and the position then moves on by header plus data. Faults are reported with the offset of the
 * block they were found in. After a failure the list still holds the headers read before it.
 */
#include "assets/RarDirectory.h"

#include <cstring>

#include "assets/Crc32.h"
#include "assets/RarBlocks.h"

namespace vantor {
namespace {

uint16_t u16At(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t u32At(const unsigned char* p) { return static_cast<uint32_t>(u16At(p)) | (static_cast<uint32_t>(u16At(p + 2)) << 16); }

// Returns false so that a caller can report and leave in one statement.
bool fail(std::string* problem, const char* what, uint64_t offset) {
    *problem = std::string(what) + " at byte " + std::to_string(offset);
    return false;
}

}  // namespace

bool readRarDirectory(const unsigned char* data, size_t size, std::vector<RarFileHeader>* files,
                      std::string* problem, std::vector<RarHeaderSpan>* spans) {
    using namespace rar;
    files->clear();
    if (data == nullptr || size < sizeof kSignature || memcmp(data, kSignature, sizeof kSignature) != 0) {
        *problem = "not a RAR archive";
        return false;
    }
    if (spans != nullptr) spans->assign(1, {0, sizeof kSignature});
    uint64_t at = sizeof kSignature;
    while (at < size) {
        if (size - at < kBlockHeaderSize) return fail(problem, "truncated block header", at);
        const unsigned char* block = data + at;
        const uint16_t headCrc = u16At(block);
        const uint8_t type = block[2];
        const uint16_t flags = u16At(block + 3);
        const uint16_t headSize = u16At(block + 5);
        if (headSize < kBlockHeaderSize) return fail(problem, "damaged block header", at);
        // The loop condition keeps at below size, so the subtraction cannot wrap.
        if (headSize > size - at) return fail(problem, "truncated block header", at);
        // The CRC field does not cover itself, hence the 2 bytes skipped and taken off the length.
        // The size check above keeps that length at 5 or more.
        if ((crc32(block + 2, headSize - 2u) & 0xFFFF) != headCrc) return fail(problem, "header CRC mismatch", at);
        if (spans != nullptr) spans->push_back({static_cast<size_t>(at), headSize});
        // Whatever follows the end block is not looked at.
        if (type == kEndOfArchive) return true;

        uint64_t addSize = 0;
        if (flags & kRarLongBlock) {
            if (headSize < kBlockHeaderSize + 4) return fail(problem, "damaged block header", at);
            addSize = u32At(block + 7);
        }
        if (type == kFileHeader) {
            if (headSize < kFileHeaderFixedSize) return fail(problem, "damaged file header", at);
            RarFileHeader file;
            file.packedSize = u32At(block + 7);
            file.unpackedSize = u32At(block + 11);
            file.crc = u32At(block + 16);
            file.method = block[25];
            size_t nameSize = u16At(block + 26);
            size_t nameAt = kFileHeaderFixedSize;
            // The high halves of both sizes sit at 32 and 36, which moves the start of the name
            // from 32 to 40.
            if (flags & kFileLargeSizes) {
                if (headSize < kFileHeaderFixedSize + 8) return fail(problem, "damaged file header", at);
                file.packedSize |= static_cast<uint64_t>(u32At(block + 32)) << 32;
                file.unpackedSize |= static_cast<uint64_t>(u32At(block + 36)) << 32;
                nameAt += 8;
            }
            // The header is known to reach nameAt by now, so the difference cannot go negative and
            // the name stays inside the header.
            if (nameSize > headSize - nameAt) return fail(problem, "damaged file header", at);
            const char* name = reinterpret_cast<const char*>(block + nameAt);
            // A Unicode name is stored after the 8-bit one, behind a zero byte.
            if (flags & kFileUnicodeName) nameSize = strnlen(name, nameSize);
            file.name.assign(name, nameSize);
            file.directory = (flags & kFileDirectory) == kFileDirectory;
            file.dataOffset = static_cast<size_t>(at + headSize);
            // The 4-byte field gives only the low half of a 64-bit packed size, so the full value
            // replaces it for the step to the next block.
            addSize = file.packedSize;
            files->push_back(std::move(file));
        }
        // Compared by subtraction because a huge addSize could overflow a sum. With size 100, at
        // 20 and headSize 40, at most 40 data bytes fit.
        if (addSize > size - at - headSize) return fail(problem, "truncated block data", at);
        at += headSize + addSize;
    }
    // Without its end block the archive may have lost members at a block boundary.
    return fail(problem, "truncated: no end-of-archive block", at);
}

}  // namespace vantor

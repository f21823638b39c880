#pragma once
// The file headers of a RAR archive (1.5-2.x block format), read straight from its bytes. libarchive
// reads the members but does not give their stored CRC-32, and it does not check it for stored members;
// this table holds what the archive layer checks them against.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

struct RarFileHeader {
    std::string name;  // as stored, '\' between folders
    bool directory = false;
    uint64_t packedSize = 0;
    uint64_t unpackedSize = 0;
    uint32_t crc = 0;  // CRC-32 of the unpacked bytes
    uint8_t method = 0;
    size_t dataOffset = 0;  // where the packed bytes start in the archive
};

// Where every block header lies (the signature first), so that a reader can later tell whether the
// headers at an address are still the ones it read.
struct RarHeaderSpan {
    size_t offset = 0;
    size_t size = 0;
};

// Every file header in archive order. Fails, with the first fault in `problem`, on a missing signature,
// a header whose CRC does not match, a block that runs past the end of the bytes, or a missing
// end-of-archive block (the sign of an archive cut at a block boundary).
bool readRarDirectory(const unsigned char* data, size_t size, std::vector<RarFileHeader>* files,
                      std::string* problem, std::vector<RarHeaderSpan>* spans = nullptr);

}  // namespace vantor

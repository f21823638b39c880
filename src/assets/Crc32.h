#pragma once
// CRC-32 (the zip/RAR polynomial 0xEDB88320) of a byte range. Built into the core and the archive packer.
#include <cstddef>
#include <cstdint>

namespace vantor {

// Continues a running CRC: crc32(b, n2, crc32(a, n1)) is the CRC of a followed by b.
uint32_t crc32(const void* bytes, size_t count, uint32_t crc = 0);

}  // namespace vantor

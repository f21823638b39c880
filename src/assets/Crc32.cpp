#include "assets/Crc32.h"

#include <array>

namespace vantor {
namespace {

// tables[0] is the byte-at-a-time table; tables[k] steps a byte through k more zero bytes, so eight
// bytes are folded in at once (slicing by eight): the archive's members are checked at every read.
using Tables = std::array<std::array<uint32_t, 256>, 8>;

Tables makeTables() {
    Tables tables{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][i] = c;
    }
    for (uint32_t i = 0; i < 256; ++i)
        for (size_t k = 1; k < tables.size(); ++k)
            tables[k][i] = tables[0][tables[k - 1][i] & 0xFF] ^ (tables[k - 1][i] >> 8);
    return tables;
}

}  // namespace

uint32_t crc32(const void* bytes, size_t count, uint32_t crc) {
    static const Tables t = makeTables();
    const unsigned char* p = static_cast<const unsigned char*>(bytes);
    crc = ~crc;
    for (; count >= 8; count -= 8, p += 8) {
        const uint32_t low = crc ^ (p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
        crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^
              t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    }
    for (; count > 0; --count, ++p) crc = t[0][(crc ^ *p) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

}  // namespace vantor

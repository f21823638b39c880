// CRC-32 as zip and RAR compute it, at every length and split, against the bit-by-bit definition.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "assets/Crc32.h"

namespace vantor {
namespace {

// Works through one bit at a time, low bit first and without a table, so that it can stand as the
// reference for crc32.
uint32_t bitByBit(const unsigned char* p, size_t n) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

TEST(Crc32, MatchesTheDefinitionAtEveryLengthAndSplit) {
    // The well-known check value of CRC-32 keeps crc32 and bitByBit from agreeing on a shared
    // mistake.
    EXPECT_EQ(crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(crc32("", 0), 0u);
    std::vector<unsigned char> bytes(100);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 37 + 11);
    for (size_t n = 0; n <= bytes.size(); ++n) {
        const uint32_t whole = bitByBit(bytes.data(), n);
        EXPECT_EQ(crc32(bytes.data(), n), whole) << n;
        // The CRC of the first part, passed as the third argument, must carry on as if the bytes
        // had never been divided. At n = 1 the split n / 2 is 0, so the CRC of no bytes is a
        // starting value too.
        for (size_t split : {size_t(1), size_t(3), size_t(8), n / 2}) {
            if (split > n) continue;
            EXPECT_EQ(crc32(bytes.data() + split, n - split, crc32(bytes.data(), split)), whole) << n;
        }
    }
}

}  // namespace
}  // namespace vantor

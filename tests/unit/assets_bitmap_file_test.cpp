/*
 * Builds small BMP files in memory and checks what decodeBitmapFile makes of them. smallBitmap
 * computes each pixel from its coordinates, so the decoding test can work out the expected RGB
 * values without a stored picture. The refusal test starts from the same builder and spoils one
 * thing per case, by cutting the bytes short or by changing a header field.
 */
#include <gtest/gtest.h>

#include <vector>

#include "assets/BitmapFile.h"

namespace vantor {
namespace {

// Writes the value low byte first, as BMP headers store it; the caller must leave room for four
// bytes from at.
void put32(std::vector<unsigned char>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// A 3 x 2 bitmap whose pixel (x, y) from the top holds red 10*x+y, green 100+x, blue 200+y.
std::vector<unsigned char> smallBitmap(int bits, bool topDown, uint32_t compression = 0) {
    const int width = 3, height = 2, bytesPerPixel = bits / 8;
    // Rows are padded to a multiple of 4 bytes: at 24 bits, 9 pixel bytes become (9 + 3) & ~3 =
    // 12, and at 32 bits a row is 12 already, so both files are 54 + 2 * 12 = 78 bytes long.
    const int stride = (width * bytesPerPixel + 3) & ~3;
    std::vector<unsigned char> bytes(54 + stride * height, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, static_cast<uint32_t>(bytes.size()));
    put32(bytes, 10, 54);
    put32(bytes, 14, 40);
    put32(bytes, 18, width);
    // A negative height marks rows stored top first; with a positive one the bottom row comes
    // first, so y = 0 lands in file row 1.
    put32(bytes, 22, topDown ? static_cast<uint32_t>(-height) : height);
    bytes[26] = 1;
    bytes[28] = static_cast<unsigned char>(bits);
    put32(bytes, 30, compression);
    for (int y = 0; y < height; ++y) {
        int fileRow = topDown ? y : height - 1 - y;
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &bytes[54 + fileRow * stride + x * bytesPerPixel];
            p[0] = static_cast<unsigned char>(200 + y);
            p[1] = static_cast<unsigned char>(100 + x);
            p[2] = static_cast<unsigned char>(10 * x + y);
        }
    }
    return bytes;
}

TEST(BitmapFile, DecodesRowsTopFirstWhateverTheirOrderInTheFile) {
    struct Case {
        int bits;
        bool topDown;
        uint32_t compression;
    };
    for (Case c : {Case{24, false, 0}, Case{24, true, 0}, Case{32, false, 0}, Case{32, true, 3}}) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, top-down " << c.topDown);
        std::vector<unsigned char> bytes = smallBitmap(c.bits, c.topDown, c.compression);
        RgbImage image;
        ASSERT_TRUE(decodeBitmapFile(bytes.data(), bytes.size(), image));
        ASSERT_EQ(image.width, 3u);
        ASSERT_EQ(image.height, 2u);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                const uint8_t* p = &image.rgb[(y * 3 + x) * 3];
                EXPECT_EQ(p[0], 10 * x + y);
                EXPECT_EQ(p[1], 100 + x);
                EXPECT_EQ(p[2], 200 + y);
            }
        }
    }
}

TEST(BitmapFile, RefusesWhatItCannotShow) {
    std::vector<unsigned char> good = smallBitmap(24, false);
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<Case> cases = {
        {"cut inside the pixels", std::vector<unsigned char>(good.begin(), good.end() - 1)},
        {"cut inside the header", std::vector<unsigned char>(good.begin(), good.begin() + 30)},
        {"8 bits per pixel", smallBitmap(24, false)},
        {"run-length compressed", smallBitmap(24, false, 1)},
        {"not a bitmap", smallBitmap(24, false)},
        {"pixels beyond the end", smallBitmap(24, false)},
    };
    cases[2].bytes[28] = 8;
    cases[4].bytes[0] = 'P';
    // The offset is so high that adding the 24 pixel bytes in 32 bits would wrap round to 8 and
    // seem to lie inside the 78-byte file.
    put32(cases[5].bytes, 10, 0xFFFFFFF0u);
    for (const Case& c : cases) {
        RgbImage image;
        EXPECT_FALSE(decodeBitmapFile(c.bytes.data(), c.bytes.size(), image)) << c.what;
        EXPECT_EQ(image.width, 0u) << c.what;
    }
}

}  // namespace
}  // namespace vantor

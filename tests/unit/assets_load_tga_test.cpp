/*
 * Feeds the TGA decoder files built byte by byte, then files written by ImageMagick's convert. The
 * hand-made ones join a header and a payload, pass through a MemoryFile and are compared with
 * exact pixel bytes, or must be refused with an empty image. The fixture writes one small picture
 * as three source files, converts them to each accepted type and compares every pixel with the
 * formula that produced it. Throughout, 32-bit pixels come out with blue and red swapped, while
 * 24-bit ones keep the file's blue, green, red order.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "assets/LoadTga.h"
#include "assets/MemoryFile.h"

namespace vantor {
namespace {

using Bytes = std::vector<unsigned char>;

// The cases fill this by position, so the order of the members matters: {1, 3, 1, 8, 0, 1, 3, 24}
// is type 1, 3 x 1 pixels, depth 8, no image id, and a colour map of 3 entries at 24 bits. Members
// left out keep their defaults.
struct Header {
    uint8_t type = 2;
    uint16_t width = 1;
    uint16_t height = 1;
    uint8_t depth = 32;
    uint8_t idLength = 0;
    uint8_t colourMapType = 0;
    uint16_t colourMapLength = 0;
    uint8_t colourMapEntrySize = 0;
};

// Lays out the 18-byte TGA header with 16-bit values low byte first, so a width of 300 becomes
// 0x2C, 0x01. What follows in rest must be in file order: image id, colour map, pixel data.
// Nothing checks it against the header, which is how the short and contradictory files are made.
Bytes tga(const Header& h, const Bytes& rest) {
    Bytes b = {h.idLength, h.colourMapType, h.type, 0, 0,
               static_cast<unsigned char>(h.colourMapLength & 0xFF), static_cast<unsigned char>(h.colourMapLength >> 8),
               h.colourMapEntrySize, 0, 0, 0, 0,
               static_cast<unsigned char>(h.width & 0xFF), static_cast<unsigned char>(h.width >> 8),
               static_cast<unsigned char>(h.height & 0xFF), static_cast<unsigned char>(h.height >> 8), h.depth, 8};
    for (unsigned char c : rest) b.push_back(c);  // (insert trips a false array-bounds warning)
    return b;
}

bool decode(const Bytes& bytes, TgaImage* image) {
    MemoryFile file;
    file.OpenBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return decodeTga(file, image);
}

// The pixels are those expected after decoding, and bytesPerPixel is that of the decoded image: 3
// for a 16-bit or colour-mapped file.
struct ByteCase {
    const char* name;
    Bytes file;
    Bytes pixels;
    int bytesPerPixel;
};

TEST(LoadTga, DecodesEachTypeAndDepthAsTheFileHoldsIt) {
    // A packet byte with its top bit set repeats one pixel, otherwise raw pixels follow; the low
    // seven bits hold the count less one. So 0x81 repeats twice, 0x00 brings one raw pixel, and
    // 0xFF asks for 128 but is cut to the 2 the image has room for. In 16-bit pixels each five-bit
    // channel is shifted up by three: 0x001F has 31 in its lowest channel, which gives 0xF8, 0, 0.
    const ByteCase cases[] = {
        {"32-bit swaps blue and red", tga({2, 1, 1, 32}, {0xBE, 0xFF, 0xFF, 0x00}), {0xFF, 0xFF, 0xBE, 0x00}, 4},
        {"24-bit stays in file order", tga({2, 2, 1, 24}, {1, 2, 3, 4, 5, 6}), {1, 2, 3, 4, 5, 6}, 3},
        {"16-bit 0x7FFF and 0x001F", tga({2, 2, 1, 16}, {0xFF, 0x7F, 0x1F, 0x00}), {0xF8, 0xF8, 0xF8, 0xF8, 0, 0}, 3},
        {"grey", tga({3, 3, 1, 8}, {10, 20, 30}), {10, 20, 30}, 1},
        {"colour-mapped", tga({1, 3, 1, 8, 0, 1, 3, 24}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 2, 0, 1}),
         {7, 8, 9, 1, 2, 3, 4, 5, 6}, 3},
        {"run packet of 2 at 32-bit", tga({10, 2, 1, 32}, {0x81, 1, 2, 3, 4}), {3, 2, 1, 4, 3, 2, 1, 4}, 4},
        {"raw then run packet at 24-bit", tga({10, 3, 1, 24}, {0x00, 1, 2, 3, 0x81, 9, 8, 7}),
         {1, 2, 3, 9, 8, 7, 9, 8, 7}, 3},
        {"run packet at 16-bit", tga({10, 2, 1, 16}, {0x81, 0x1F, 0x00}), {0xF8, 0, 0, 0xF8, 0, 0}, 3},
        {"grey run packet", tga({11, 4, 1, 8}, {0x83, 42}), {42, 42, 42, 42}, 1},
        {"colour-mapped run packet", tga({9, 2, 1, 8, 0, 1, 3, 24}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0x81, 1}),
         {4, 5, 6, 4, 5, 6}, 3},
        {"run packet cut at the end of the image", tga({11, 2, 1, 8}, {0xFF, 5}), {5, 5}, 1},
        {"5-byte image id: pixels from offset 23", tga({3, 2, 1, 8, 5}, {'i', 'm', 'a', 'g', 'e', 77, 88}), {77, 88}, 1},
        {"colour map of a true-colour image skipped", tga({2, 1, 1, 24, 0, 1, 2, 24}, {9, 9, 9, 9, 9, 9, 1, 2, 3}),
         {1, 2, 3}, 3},
        {"footer ignored", tga({3, 1, 1, 8}, {66, 'T', 'R', 'U', 'E'}), {66}, 1},
    };
    for (const ByteCase& c : cases) {
        TgaImage image;
        ASSERT_TRUE(decode(c.file, &image)) << c.name;
        EXPECT_EQ(image.pixels, c.pixels) << c.name;
        EXPECT_EQ(image.bytesPerPixel(), c.bytesPerPixel) << c.name;
    }
}

TEST(LoadTga, RefusesTypesDepthsAndShortFiles) {
    const Bytes pixel = {1, 2, 3, 4};
    // depthMessage marks the depths that are reported on stderr, 15 and 1. Depths 8 and 24 are
    // accepted for other image types, so a wrong pairing with the type is refused silently, like
    // the remaining cases. The huge image claims 65535 x 65535 x 4 bytes, about 17 GB, from five
    // bytes of data.
    const struct {
        const char* name;
        Bytes file;
        bool depthMessage;
    } cases[] = {
        {"type 4", tga({4, 1, 1, 32}, pixel), false},
        {"type 0", tga({0, 1, 1, 32}, pixel), false},
        {"depth 15", tga({2, 1, 1, 15}, pixel), true},
        {"depth 1 on a grey image", tga({3, 1, 1, 1}, pixel), true},
        {"type 2 at depth 8", tga({2, 1, 1, 8}, pixel), false},
        {"grey at depth 24", tga({3, 1, 1, 24}, pixel), false},
        {"colour-mapped without a map", tga({1, 1, 1, 8}, pixel), false},
        {"colour map of 32-bit entries", tga({1, 1, 1, 8, 0, 1, 1, 32}, pixel), false},
        {"palette index past the map", tga({1, 1, 1, 8, 0, 1, 1, 24}, {1, 2, 3, 1}), false},
        {"shorter than the header", Bytes{0, 0, 2, 0, 0}, false},
        {"image id past the end", tga({3, 1, 1, 8, 9}, {1, 2}), false},
        {"palette past the end", tga({1, 1, 1, 8, 0, 1, 4, 24}, {1, 2, 3}), false},
        {"raw pixels past the end", tga({2, 2, 2, 32}, pixel), false},
        {"run-length data past the end", tga({10, 4, 1, 24}, {0x81, 1, 2, 3}), false},
        {"run packet value past the end", tga({10, 2, 1, 24}, {0x81, 1}), false},
        {"huge image, few bytes", tga({10, 65535, 65535, 32}, {0xFF, 1, 2, 3, 4}), false},
    };
    for (const auto& c : cases) {
        TgaImage image;
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(decode(c.file, &image)) << c.name;
        // Ends the capture begun above. This must happen in every round, because a second capture
        // cannot start while one is running.
        const std::string shown = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(image.pixels.empty()) << c.name;
        if (c.depthMessage)
            EXPECT_EQ(shown, "TGA: Unsupported image depth.\n") << c.name;
        else
            EXPECT_EQ(shown, "") << c.name;
    }
}

TEST(LoadTga, EveryPrefixOfAGoodFileFailsCleanly) {
    // Six pixels at 32 bits: 0x81 repeats one pixel twice, then 0x03 brings four raw ones. With
    // the header that makes 18 + 22 = 40 bytes, and the last of them belongs to the last pixel, so
    // every shorter length lacks something.
    const Bytes whole = tga({10, 3, 2, 32}, {0x81, 1, 2, 3, 4, 0x03, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                                              19, 20});
    TgaImage image;
    // Shows that the uncut file is good; otherwise the failures below would prove nothing.
    ASSERT_TRUE(decode(whole, &image));
    for (size_t length = 0; length < whole.size(); ++length) {
        Bytes cut(whole.begin(), whole.begin() + static_cast<long>(length));
        EXPECT_FALSE(decode(cut, &image)) << length;
    }
}

TEST(LoadTga, MissingMemberFails) {
    TgaImage image;
    EXPECT_FALSE(LoadTga("textures\\no-such.tga", &image, false, 0));
}

// Pictures of our own in the variants ImageMagick writes. The loader keeps rows in file order whatever
// the descriptor says; Debian's ImageMagick writes the top row first.
class TgaFixtures : public ::testing::Test {
protected:
    // Unequal sides make a swap of width and height visible. The headers in writeSources spell out
    // 5 and 3 as text and have to change together with these.
    static constexpr int kWidth = 5, kHeight = 3;

    // Pixel (x, y) of the picture, y = 0 at the top: red, green, blue, alpha.
    static std::array<unsigned char, 4> colour(int x, int y) {
        // The largest values are 170, 145, 250 and 243, so nothing wraps in a byte. Red is never
        // equal to blue at any pixel, so an exchange of the two always shows. Pixel (2, 1) is 90,
        // 75, 30, 123.
        return {static_cast<unsigned char>(40 * x + 10), static_cast<unsigned char>(70 * y + 5),
                static_cast<unsigned char>(x == y ? 250 : 30), static_cast<unsigned char>(60 * x + 3)};
    }
    static unsigned char grey(int x, int y) { return static_cast<unsigned char>(20 * x + 80 * y + 7); }

    // Writes the picture in three Netpbm formats, top row first: with alpha, without alpha, and as
    // a grey picture with values of its own.
    void writeSources() {
        std::string pam = "P7\nWIDTH 5\nHEIGHT 3\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
        std::string ppm = "P6\n5 3\n255\n";
        std::string pgm = "P5\n5 3\n255\n";
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                auto c = colour(x, y);
                pam.append(c.begin(), c.end());
                ppm.append(c.begin(), c.begin() + 3);
                pgm += static_cast<char>(grey(x, y));
            }
        scratch.write("rgba.pam", pam);
        scratch.write("rgb.ppm", ppm);
        scratch.write("grey.pgm", pgm);
    }

    TgaImage convertAndDecode(const std::string& source, const std::string& options, uint8_t wantType) {
        const std::string out = scratch / "out.tga";
        // The tga: prefix fixes the output format whatever the file name says.
        EXPECT_TRUE(test::run("convert " + (scratch / source) + " " + options + " tga:" + out)) << options;
        std::string bytes = scratch.read("out.tga");
        EXPECT_GE(bytes.size(), 18u);
        // Byte 2 of the header is the image type. Checking it ensures that the variant asked for
        // is the one decoded, should convert choose another encoding for the options.
        EXPECT_EQ(static_cast<uint8_t>(bytes[2]), wantType) << options;
        TgaImage image;
        EXPECT_TRUE(decode(Bytes(bytes.begin(), bytes.end()), &image)) << options;
        return image;
    }

    test::ScratchFolder scratch;
};

TEST_F(TgaFixtures, ImageMagickVariantsDecodeToTheirPixels) {
    writeSources();
    const struct {
        const char* source;
        const char* options;
        uint8_t type;
        int bytesPerPixel;
    } variants[] = {
        {"rgb.ppm", "-compress None", 2, 3},
        {"rgb.ppm", "-compress RLE", 10, 3},
        {"rgba.pam", "-compress None", 2, 4},
        {"rgba.pam", "-compress RLE", 10, 4},
        {"rgb.ppm", "-compress None -type Palette", 1, 3},
        {"rgb.ppm", "-compress RLE -type Palette", 9, 3},
        {"grey.pgm", "-compress None -type Grayscale", 3, 1},
        {"grey.pgm", "-compress RLE -type Grayscale", 11, 1},
    };
    for (const auto& v : variants) {
        SCOPED_TRACE(std::string(v.source) + " " + v.options);
        TgaImage image = convertAndDecode(v.source, v.options, v.type);
        ASSERT_EQ(image.width, kWidth);
        ASSERT_EQ(image.height, kHeight);
        ASSERT_EQ(image.bytesPerPixel(), v.bytesPerPixel);
        // Stops the test before the loop takes pointers into a buffer that is too small.
        ASSERT_EQ(image.pixels.size(), size_t(kWidth * kHeight * v.bytesPerPixel));
        for (int row = 0; row < kHeight; ++row)
            for (int x = 0; x < kWidth; ++x) {
                const unsigned char* p = &image.pixels[(row * kWidth + x) * v.bytesPerPixel];
                // Memory row 0 is the top of the picture because the file starts with it; no flip
                // takes place.
                const int y = row;
                auto c = colour(x, y);
                Bytes got(p, p + v.bytesPerPixel), want;
                // For pixel (2, 1) the wanted bytes are 30, 75, 90 at three bytes a pixel, palette
                // files included, and 90, 75, 30, 123 at four. TGA loses nothing, so the
                // comparison is exact.
                if (v.bytesPerPixel == 1) want = {grey(x, y)};
                if (v.bytesPerPixel == 3) want = {c[2], c[1], c[0]};  // blue, green, red as the file holds them
                if (v.bytesPerPixel == 4) want = {c[0], c[1], c[2], c[3]};
                EXPECT_EQ(got, want) << "x " << x << " row " << row;
            }
    }
}

}  // namespace
}  // namespace vantor

/*
 * Puts the JPEG decoder through pictures that ImageMagick's convert writes while the test runs, so
 * that program has to be on the path. The fixture draws a two-colour picture into a scratch folder
 * and hands back the file's bytes; the tests decode these as they are, or first splice, overwrite
 * or cut them. Decoded rows lie bottom first, so the pixel at byte 255 * 768 is the picture's top
 * left and the one at byte 0 its bottom left. The last test goes through the loader for archive
 * members and resources instead of raw bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScratchFolder.h"
#include "assets/LoadJpeg.h"

namespace vantor {
namespace {

bool decodeBytes(const std::string& bytes, JpegImage* image) {
    return decodeJpeg(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), image);
}

// Roughly the colour (JPEG is lossy): each channel within 40 of the wanted one.
::testing::AssertionResult near(const unsigned char* p, int r, int g, int b) {
    // The bytes promote to int before the subtraction, so 0 - 255 gives -255 and not a wrapped
    // small value.
    if (std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << int(p[0]) << " " << int(p[1]) << " " << int(p[2]);
}

// A picture whose top-left quadrant is red and the rest blue, in the variants ImageMagick writes.
class JpegFixtures : public ::testing::Test {
protected:
    // The options stand after the drawing and before the output path, so they apply to the
    // finished picture as it is written. The corners of the rectangle are inclusive: 0 to 127
    // covers 128 of the 256 columns and rows. A failed convert is recorded with EXPECT, since
    // ASSERT cannot be used in a function that returns a value.
    std::string make(const std::string& name, const std::string& options) {
        const std::string path = scratch / name;
        EXPECT_TRUE(test::run("convert -size 256x256 xc:blue -fill red -draw 'rectangle 0,0 127,127' " + options +
                              " " + path))
            << name;
        return scratch.read(name);
    }
    test::ScratchFolder scratch;
};

// The RGBX layout holds the RGB layout's bytes, each pixel followed by 255, for colour and grey alike.
TEST_F(JpegFixtures, RgbxLayoutIsTheRgbPixelsWithAFourthByte) {
    for (const char* options : {"-quality 90 -sampling-factor 2x2", "-quality 95 -colorspace Gray"}) {
        const std::string bytes = make("layout.jpg", options);
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        JpegImage rgb, rgbx;
        ASSERT_TRUE(decodeJpeg(data, bytes.size(), &rgb)) << options;
        ASSERT_TRUE(decodeJpeg(data, bytes.size(), &rgbx, JpegLayout::Rgbx)) << options;
        EXPECT_EQ(rgbx.components, 4);
        EXPECT_EQ(rgbx.rowBytes, 256 * 4);
        // 256 x 256 pixels take 196608 bytes as RGB and 262144 as RGBX. The sizes have to agree
        // before the loop below indexes both buffers.
        ASSERT_EQ(rgbx.pixels.size(), rgb.pixels.size() / 3 * 4) << options;
        // Differences are counted and checked once, so a wrong layout gives one failure line and
        // not one for each of 262144 bytes.
        size_t differing = 0;
        for (size_t i = 0; i < rgb.pixels.size() / 3; ++i)
            for (int c = 0; c < 4; ++c)
                differing += rgbx.pixels[i * 4 + c] != (c < 3 ? rgb.pixels[i * 3 + c] : 255);
        EXPECT_EQ(differing, 0u) << options;
    }
}

TEST_F(JpegFixtures, DecodesBottomRowFirstInEveryAcceptedVariant) {
    const struct {
        const char* name;
        const char* options;
        bool grey;
    } variants[] = {
        {"baseline.jpg", "-quality 95", false},
        {"progressive.jpg", "-quality 95 -interlace JPEG", false},
        {"subsampled.jpg", "-quality 90 -sampling-factor 2x2", false},
        {"grey.jpg", "-quality 95 -colorspace Gray", true},
    };
    for (const auto& v : variants) {
        JpegImage image;
        ASSERT_TRUE(decodeBytes(make(v.name, v.options), &image)) << v.name;
        EXPECT_EQ(image.width, 256) << v.name;
        EXPECT_EQ(image.height, 256) << v.name;
        // Three bytes a pixel also for the grey file: the decoder spreads its single channel over
        // all three.
        EXPECT_EQ(image.rowBytes, 768) << v.name;
        ASSERT_EQ(image.pixels.size(), 768u * 256u) << v.name;
        const unsigned char* topLeft = &image.pixels[255 * 768];   // the start of the last memory row
        const unsigned char* bottomLeft = &image.pixels[0];
        // Grey has no red or blue to look for, so the test asks for equal channels within a pixel
        // and for a difference between the two areas.
        if (v.grey) {
            EXPECT_EQ(topLeft[0], topLeft[1]) << v.name;
            EXPECT_EQ(topLeft[1], topLeft[2]) << v.name;
            EXPECT_NE(topLeft[0], bottomLeft[0]) << v.name;
        } else {
            EXPECT_TRUE(near(topLeft, 255, 0, 0)) << v.name;
            EXPECT_TRUE(near(bottomLeft, 0, 0, 255)) << v.name;
            // Column 200 lies right of the red square, which ends at column 127, so a row mirrored
            // left to right would fail here.
            EXPECT_TRUE(near(&image.pixels[255 * 768 + 200 * 3], 0, 0, 255)) << v.name;  // top right
        }
    }
}

// CMYK has four channels and neither layout takes it; the refusal must leave no pixels behind.
TEST_F(JpegFixtures, CmykIsRejected) {
    JpegImage image;
    EXPECT_FALSE(decodeBytes(make("cmyk.jpg", "-colorspace CMYK"), &image));
    EXPECT_TRUE(image.pixels.empty());
}

// An APP1 segment right after SOI that holds a whole JPEG of its own (as an embedded thumbnail does).
TEST_F(JpegFixtures, EmbeddedThumbnailIsSkipped) {
    const std::string main = make("main.jpg", "-quality 90");
    ASSERT_TRUE(test::run("convert -size 16x8 xc:lime " + (scratch / "thumb.jpg")));
    const std::string thumb = scratch.read("thumb.jpg");
    // The explicit count of 6 keeps the two zero bytes; without it the string would end after
    // "Exif".
    std::string payload = std::string("Exif\0\0", 6) + thumb;
    // A JPEG segment's length counts its own two bytes but not the marker, and is stored high byte
    // first. It must fit in 16 bits, hence the check below.
    const size_t length = payload.size() + 2;
    ASSERT_LT(length, 65536u);
    std::string segment = "\xFF\xE1";
    segment += static_cast<char>(length >> 8);
    segment += static_cast<char>(length & 0xFF);
    segment += payload;
    const std::string withThumb = main.substr(0, 2) + segment + main.substr(2);

    JpegImage image;
    ASSERT_TRUE(decodeBytes(withThumb, &image));
    // The thumbnail is 16 x 8 and lime, so a decoder that took the inner frame would fail on both
    // size and colour.
    EXPECT_EQ(image.width, 256);
    EXPECT_EQ(image.height, 256);
    EXPECT_TRUE(near(&image.pixels[255 * 768], 255, 0, 0));
}

TEST_F(JpegFixtures, MalformedFilesFailWithoutEndingTheProcess) {
    const std::string good = make("good.jpg", "-quality 90");
    std::string badFrame = good;
    // FF C0 opens a baseline frame header: two bytes of marker, two of length, one of precision,
    // then height at offsets 5 and 6 and width at 7 and 8, high byte first.
    const size_t sof = badFrame.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    badFrame[sof + 5] = 0;  // height 0
    badFrame[sof + 6] = 0;
    std::string badMarker = good;
    badMarker[sof + 1] = '\x01';  // no frame header remains
    std::string hugeFrame = good;  // 9000 x 9000 claimed by a file of a few KiB: 243 MB it cannot back
    // 0x2328 is 9000; the chained assignments set height and width alike.
    hugeFrame[sof + 5] = hugeFrame[sof + 7] = '\x23';
    hugeFrame[sof + 6] = hugeFrame[sof + 8] = '\x28';
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"only SOI", "\xFF\xD8"},
        {"not a JPEG", std::string(300, 'x')},
        {"cut inside the tables", good.substr(0, 100)},
        {"frame of height 0", badFrame},
        {"frame marker destroyed", badMarker},
        {"frame larger than its file can hold", hugeFrame},
    };
    for (const auto& c : cases) {
        JpegImage image;
        EXPECT_FALSE(decodeBytes(c.bytes, &image)) << c.name;
        EXPECT_TRUE(image.pixels.empty()) << c.name;
        EXPECT_EQ(image.width, 0) << c.name;
    }
}

// A baseline scan stores the picture from the top down, so 60 percent of the file still holds the
// top rows. The decode counts as a success with the full dimensions, and the top-left pixel must
// be red.
TEST_F(JpegFixtures, FileCutInItsScanDataKeepsTheRowsDecodedSoFar) {
    const std::string good = make("whole.jpg", "-quality 95");
    JpegImage image;
    ASSERT_TRUE(decodeBytes(good.substr(0, good.size() * 6 / 10), &image));
    EXPECT_EQ(image.width, 256);
    EXPECT_EQ(image.height, 256);
    EXPECT_TRUE(near(&image.pixels[255 * 768], 255, 0, 0));
}

TEST(LoadJpeg, ReadsArchiveMembersAndFailsForMissingOnes) {
    JpegImage image;
    EXPECT_TRUE(LoadJpeg("TEXTURES/LENS0.JPG", false, 0, &image));
    EXPECT_EQ(image.width, 128);
    EXPECT_EQ(image.rowBytes, 128 * 3);
    // The same image is used again on purpose: a failed load has to clear the 128-wide picture
    // that the first one left in it.
    EXPECT_FALSE(LoadJpeg("textures\\no-such.jpg", false, 0, &image));
    EXPECT_TRUE(image.pixels.empty());
    // A resource that is no JPEG (the defaults text) does not decode.
    EXPECT_FALSE(LoadJpeg("label", true, 135, &image));
}

}  // namespace
}  // namespace vantor

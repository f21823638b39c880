// The texture loaders on a headless context, reading real archive bytes and resources.
#include <gtest/gtest.h>

#include <vector>

#include "assets/GlExtensions.h"
#include "assets/TextureLoading.h"
#include "assets/TextureUpload.h"
#include "assets/Textures.h"
#include "unit/HeadlessScreen.h"
#include "unit/TestArchive.h"

namespace vantor {
namespace {

// Loads pictures through each texture loader and inspects the result by asking the GL for level
// sizes, filters and texels. JPEG files come from an overridden archive, while TGA pictures come
// from embedded resources that a test replaces and then puts back. The two static helpers bind the
// texture they query and leave it bound, and several later readbacks rely on that. Log text is
// captured beside the texture names, since the loaders differ in what they report.
class TexturesTest : public testing::HeadlessTest {
protected:
    void SetUp() override { open(testing::Screen{64, 64}); }

    static GLint levelWidth(GLuint texture, int level) {
        glBindTexture(GL_TEXTURE_2D, texture);
        GLint width = 0;
        // A level that does not exist reads as width 0, which the tests use to find where a chain
        // ends.
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
        return width;
    }
    static GLint parameter(GLuint texture, GLenum name) {
        glBindTexture(GL_TEXTURE_2D, texture);
        GLint value = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
        return value;
    }
};

TEST_F(TexturesTest, JpegTexturesAreMipmappedAndNeverShared) {
    testing::ArchiveOverride archive({{"textures\\wide.jpg", false, testing::encodeJpeg(720, 360, 200, 40, 10)}});
    ASSERT_TRUE(archive.ok());
    testing::LogCapture log;
    const GLuint first = loadTexture("textures\\wide.jpg");
    const GLuint second = loadTexture("textures\\wide.jpg");
    const GLuint detail = loadDetailTexture("textures\\wide.jpg");
    // A successful load leaves its log line open, with neither a result nor a line break; only
    // failure adds an ending.
    EXPECT_EQ(log.text(), "Load texture <textures\\wide.jpg> ...Load texture <textures\\wide.jpg> ..."
                          "Load detail texture <textures\\wide.jpg> ...");
    ASSERT_NE(first, 0u);
    // Loading the same path again makes a new texture name, so nothing is cached by path.
    EXPECT_NE(first, second);
    EXPECT_NE(detail, second);
    for (GLuint texture : {first, detail}) {
        EXPECT_EQ(parameter(texture, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
        EXPECT_EQ(parameter(texture, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
        // The builder scales the 720 x 360 picture to powers of two and makes every level down to 1 pixel.
        const GLint base = levelWidth(texture, 0);
        ASSERT_GT(base, 0);
        // This is zero only for powers of two: 512 & 511 is 0, but 720 & 719 is 704.
        EXPECT_EQ(base & (base - 1), 0);
        // The loop stops at width 1 but also at 0, so the check after it tells a full chain from
        // one that broke off. A base 512 wide would take nine steps.
        int levels = 0;
        while (levelWidth(texture, levels) > 1) ++levels;
        EXPECT_EQ(levelWidth(texture, levels), 1);
    }
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // The loaders leave this context-wide setting at 1, and later uploads inherit it.
    EXPECT_EQ(alignment, 1);

    // Drawn, the smallest level still carries the picture's colour.
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glBindTexture(GL_TEXTURE_2D, first);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glColor3f(1, 1, 1);
    // The strip is 0.1 of a 2-unit-wide screen, about 3.2 pixels, and holds the picture's full
    // width. Such strong shrinking makes the GL sample from the small levels.
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(-1, -1);
    glTexCoord2f(1, 0);
    glVertex2f(-0.9f, -1);
    glTexCoord2f(1, 1);
    glVertex2f(-0.9f, 1);
    glTexCoord2f(0, 1);
    glVertex2f(-1, 1);
    glEnd();
    const testing::Rgba c = testing::pixelAt(*context_, 0, 32);
    EXPECT_NEAR(c.r, 200, 6);
    EXPECT_NEAR(c.g, 40, 6);
}

// Levels made by the GL instead of the builder: every level down to 1 x 1, the first one as given, and
// the builder's way wherever the GL cannot take the picture as it is.
TEST_F(TexturesTest, LevelsMadeByTheGlCoverTheWholeChain) {
    ASSERT_TRUE(glExtensions.generateMipmap);
    struct Case {
        int width, height;
        int levels;  // below the first
    };
    // The longer side sets the count: 32 x 4 halves five times to reach 1. 12 x 20 is not a power
    // of two either way and gets scaled first; four levels mean its longer side became 16.
    const Case cases[] = {{16, 16, 4}, {32, 4, 5}, {12, 20, 4}};
    // This switch is shared state and must be put back for later tests. The checks in the loop are
    // EXPECTs, which do not leave the test, so the reset below is reached.
    textureLoading.mipmapsByGl = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        std::vector<unsigned char> rgb(static_cast<size_t>(c.width) * c.height * 3);
        // Every pixel has the same colour, so averaging at any level must give about 240, 60, 60
        // again.
        for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<unsigned char>(i % 3 == 0 ? 240 : 60);
        const GLuint texture = uploadMipmappedTexture(3, GL_RGB, c.width, c.height, rgb.data());
        EXPECT_EQ(parameter(texture, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
        // Automatic generation must be off again after the upload, or a later change to the base
        // level would rebuild the whole chain.
        EXPECT_EQ(parameter(texture, GL_GENERATE_MIPMAP), GL_FALSE);
        EXPECT_EQ(levelWidth(texture, c.levels), 1);
        EXPECT_EQ(levelWidth(texture, c.levels + 1), 0);
        // Three bytes are enough because the level read here is a single RGB pixel.
        unsigned char smallest[3] = {};
        glGetTexImage(GL_TEXTURE_2D, c.levels, GL_RGB, GL_UNSIGNED_BYTE, smallest);
        EXPECT_NEAR(smallest[0], 240, 2);
        EXPECT_NEAR(smallest[1], 60, 2);
    }
    textureLoading.mipmapsByGl = false;
}

TEST_F(TexturesTest, MissingPicturesLogFailureAndMakeNoName) {
    testing::ArchiveOverride archive({{"textures\\there.jpg", false, testing::encodeJpeg(8, 8, 1, 2, 3)},
                                      {"textures\\broken.jpg", false, {0xFF, 0xD8, 0xFF, 0x00, 0x01}}});
    struct Case {
        const char* path;
        bool detail;
        const char* log;
    };
    // A missing file and an undecodable one look alike to the caller: name 0 and the same ending
    // in the log.
    const Case cases[] = {
        {"textures\\gone.jpg", false, "Load texture <textures\\gone.jpg> ...failed!\n"},
        {"textures\\broken.jpg", false, "Load texture <textures\\broken.jpg> ...failed!\n"},
        {"textures\\gone.jpg", true, "Load detail texture <textures\\gone.jpg> ...failed!\n"},
    };
    for (const Case& c : cases) {
        testing::LogCapture log;
        EXPECT_EQ(c.detail ? loadDetailTexture(c.path) : loadTexture(c.path), 0u);
        EXPECT_EQ(log.text(), c.log);
    }
    EXPECT_EQ(loadLensTexture("textures\\gone.jpg"), 0u);
    EXPECT_EQ(loadLensTexture("textures\\broken.jpg"), 0u);
}

TEST_F(TexturesTest, LensTexturesHaveOneLevelOnly) {
    testing::ArchiveOverride archive({{"textures\\lens1.jpg", false, testing::encodeJpeg(128, 128, 255, 255, 255)}});
    testing::LogCapture log;
    const GLuint lens = loadLensTexture("textures\\lens1.jpg");
    ASSERT_NE(lens, 0u);
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(levelWidth(lens, 0), 128);
    EXPECT_EQ(levelWidth(lens, 1), 0);
    // With a single level the filter must not use mipmaps, as the GL treats a texture with missing
    // levels as incomplete and draws without it.
    EXPECT_EQ(parameter(lens, GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    EXPECT_EQ(parameter(lens, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
}

TEST_F(TexturesTest, TgaResourceKeepsItsAlphaWhateverTheLabel) {
    // 256 x 128, opaque in the left half, clear in the right half.
    std::vector<unsigned char> bgra;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 256; ++x) bgra.insert(bgra.end(), {10, 20, 30, static_cast<unsigned char>(x < 128 ? 255 : 0)});
    const std::vector<unsigned char> tga = testing::encodeTga(256, 128, 32, bgra);
    // The current resource is fetched before the override so that it can be put back afterwards.
    const ResourceBytes previous = findResource(kCustomData, kResLoaderRightDown);
    overrideResource(kCustomData, kResLoaderRightDown, tga.data(), tga.size());

    // The second label names no file at all, yet the result must be the same: the resource id
    // alone picks the picture.
    for (const char* label : {"4loader_rd.tga", "anything else"}) {
        const GLuint texture = LoadTgaTexture(label, kResLoaderRightDown);
        ASSERT_NE(texture, 0u);
        EXPECT_EQ(levelWidth(texture, 0), 256);
        EXPECT_EQ(parameter(texture, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
        std::vector<unsigned char> level(256 * 128 * 4);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        EXPECT_EQ(level[0], 30);  // red comes first once the file's blue-green-red order is undone
        EXPECT_EQ(level[3], 255);
        // Pixel 200 of a row lies in the clear half, past column 127, and its alpha is byte 803.
        // All rows are alike, so their order in the file does not matter.
        EXPECT_EQ(level[200 * 4 + 3], 0);
    }
    overrideResource(kCustomData, kResLoaderRightDown, previous.data, previous.size);

    // A 24-bit piece (not what the shipped ones are) comes out opaque, red first, rather than being
    // read past its end as four bytes a pixel.
    const std::vector<unsigned char> rgbTga = testing::encodeTga(2, 1, 24, {10, 20, 30, 40, 50, 60});
    const ResourceBytes previousLeftUp = findResource(kCustomData, kResLoaderLeftUp);
    overrideResource(kCustomData, kResLoaderLeftUp, rgbTga.data(), rgbTga.size());
    const GLuint opaque = LoadTgaTexture("4loader_lu.tga", kResLoaderLeftUp);
    ASSERT_NE(opaque, 0u);
    unsigned char texels[2 * 4] = {};
    glBindTexture(GL_TEXTURE_2D, opaque);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    // Each blue-green-red triple is turned round and given full alpha: 10, 20, 30 becomes 30, 20,
    // 10, 255.
    EXPECT_EQ(std::vector<unsigned char>(texels, texels + 8), (std::vector<unsigned char>{30, 20, 10, 255, 60, 50, 40, 255}));
    overrideResource(kCustomData, kResLoaderLeftUp, previousLeftUp.data, previousLeftUp.size);

    const std::vector<unsigned char> notTga = {1, 2, 3};
    const ResourceBytes previousLeftDown = findResource(kCustomData, kResLoaderLeftDown);
    overrideResource(kCustomData, kResLoaderLeftDown, notTga.data(), notTga.size());
    // Three bytes cannot hold even the 18-byte TGA header, so the loader gives up with name 0.
    EXPECT_EQ(LoadTgaTexture("4loader_ld.tga", kResLoaderLeftDown), 0u);
    overrideResource(kCustomData, kResLoaderLeftDown, previousLeftDown.data, previousLeftDown.size);
}

}  // namespace
}  // namespace vantor

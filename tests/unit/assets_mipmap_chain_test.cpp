// Mipmap levels made on the CPU against the ones gluBuild2DMipmaps gives the GL, read back level by
// level from a headless context: they must be the same bytes, so that textures uploaded either way
// draw the same frames.
#include "platform/OpenGl.h"
#include <gtest/gtest.h>

#include <vector>

#include "assets/MipmapChain.h"
#include "math/Random.h"
#include "unit/HeadlessScreen.h"

namespace vantor {
namespace {

// Checks a CPU mipmap builder byte for byte against GLU. The same repeatable pseudo-random pixels
// go to gluBuild2DMipmaps, which fills a GL texture, and to buildMipmapChain, which fills a list
// of levels; each level is then read back from the GL and compared. A separate test, without a
// context, covers a size the builder refuses.
std::vector<unsigned char> noise(size_t count, uint32_t seed) {
    std::vector<unsigned char> bytes(count);
    // The shift and the cast keep bits 23 to 30. The low bits of such a generator repeat quickly
    // (bit 0 merely alternates) and would make poor noise.
    for (unsigned char& b : bytes) b = static_cast<unsigned char>((seed = seed * 1103515245u + 12345u) >> 23);
    return bytes;
}

class MipmapChainTest : public testing::HeadlessTest {};

TEST_F(MipmapChainTest, LevelsAreTheBytesGluBuild2DMipmapsUploads) {
    open(testing::Screen{64, 64});
    struct Case {
        int components, width, height;
    };
    // 1 x 1 has nothing below its base. Uneven sizes go on halving one side after the other has
    // reached 1: 8 x 2 gives 4 x 1, 2 x 1 and 1 x 1.
    const Case cases[] = {{3, 1, 1}, {3, 2, 2}, {3, 8, 2}, {3, 2, 16}, {3, 256, 256}, {3, 1024, 512}, {3, 512, 128},
                          {4, 64, 64}, {4, 16, 128}, {3, 1, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.components << " x " << c.width << " x " << c.height);
        const std::vector<unsigned char> pixels = noise(static_cast<size_t>(c.width) * c.height * c.components, 7);
        const GLenum format = c.components == 4 ? GL_RGBA : GL_RGB;
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // Rows are packed tightly here. With the default alignment of 4, a 2-pixel RGB row would
        // take 8 bytes instead of 6, and upload and readback would both overrun their buffers.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        gluBuild2DMipmaps(GL_TEXTURE_2D, c.components, c.width, c.height, format, GL_UNSIGNED_BYTE, pixels.data());

        MipmapChain chain;
        ASSERT_TRUE(buildMipmapChain(c.components, c.width, c.height, pixels.data(), &chain));
        // The chain leaves out the base picture, so its entry 0 is GL level 1.
        for (size_t level = 0; level < chain.levels.size(); ++level) {
            const MipmapLevel& made = chain.levels[level];
            GLint width = 0, height = 0;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, static_cast<GLint>(level + 1), GL_TEXTURE_WIDTH, &width);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, static_cast<GLint>(level + 1), GL_TEXTURE_HEIGHT, &height);
            // Sizes must agree before the readback, which writes as many bytes as the GL's level
            // holds into a buffer sized from the chain's.
            ASSERT_EQ(width, made.width) << "level " << level + 1;
            ASSERT_EQ(height, made.height) << "level " << level + 1;
            std::vector<unsigned char> uploaded(made.pixels.size());
            glGetTexImage(GL_TEXTURE_2D, static_cast<GLint>(level + 1), format, GL_UNSIGNED_BYTE, uploaded.data());
            ASSERT_EQ(uploaded, made.pixels) << "level " << level + 1;
        }
        GLint below = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, static_cast<GLint>(chain.levels.size() + 1), GL_TEXTURE_WIDTH, &below);
        EXPECT_EQ(below, 0) << "GLU made more levels";
        glDeleteTextures(1, &name);
    }
}

TEST(MipmapChain, SidesThatAreNotPowersOfTwoAreLeftToTheGluScaler) {
    const std::vector<unsigned char> pixels(720 * 360 * 3, 9);
    MipmapChain chain;
    EXPECT_FALSE(buildMipmapChain(3, 720, 360, pixels.data(), &chain));
    EXPECT_TRUE(chain.levels.empty());
}

}  // namespace
}  // namespace vantor

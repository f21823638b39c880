// The data set's textures loaded with pictures decoded ahead on workers against the sequential load:
// the same texture names in the same order, the same failures, the same texels in every level.
#include "platform/OpenGl.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/GlAssetService.h"
#include "assets/TextureLoading.h"
#include "unit/HeadlessScreen.h"
#include "unit/TestArchive.h"

namespace vantor {
namespace {

struct Loaded {
    unsigned name;
    bool fault;
    std::vector<std::vector<unsigned char>> levels;  // as the GL holds them, RGB

    bool operator==(const Loaded& o) const { return name == o.name && fault == o.fault && levels == o.levels; }
};

struct Line {
    TextureKind kind;
    const char* path;
};

// Every line loaded in a fresh context, as start-up loads a data set.
std::vector<Loaded> loadAll(const std::vector<Line>& lines, bool decodeAhead) {
    auto context = testing::makeScreen(testing::Screen{64, 64});
    EXPECT_NE(context, nullptr);
    initOpenGL(*context);
    textureLoading.decodeAhead = decodeAhead;
    std::vector<Loaded> loaded;
    {
        GlAssetService assets(settings.MultiTexture);
        assets.beginDataSet();
        for (const Line& line : lines) {
            const AssetResult result = assets.loadTexture(line.kind, line.path);
            loaded.push_back({result.name, result.fault != nullptr, {}});
        }
        assets.endDataSet();
        for (Loaded& l : loaded) l.levels = testing::textureLevels(l.name);
    }
    textureLoading.decodeAhead = true;
    shutdownOpenGL();
    return loaded;
}

TEST(TexturePrefetch, NamesFailuresAndTexelsAreThoseOfTheSequentialLoad) {
    const std::vector<unsigned char> notAJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3};
    testing::ArchiveOverride archive({{"textures\\a.jpg", false, testing::encodeJpeg(16, 16, 200, 40, 9)},
                                      {"textures\\wide.jpg", false, testing::encodeJpeg(32, 8, 10, 90, 250)},
                                      {"textures\\odd.jpg", false, testing::encodeJpeg(12, 20, 70, 70, 70)},
                                      {"textures\\broken.jpg", false, notAJpeg}});
    ASSERT_TRUE(archive.ok());
    // Repeats, a failure between good pictures, a missing member, sides that are not powers of two, and
    // the kinds that share the decoded pictures.
    const std::vector<Line> lines = {
        {TextureKind::Plain, "textures\\a.jpg"},      {TextureKind::Plain, "textures\\broken.jpg"},
        {TextureKind::Detail, "textures\\wide.jpg"},  {TextureKind::Plain, "TEXTURES/A.JPG"},
        {TextureKind::Plain, "textures\\gone.jpg"},   {TextureKind::Lens, "textures\\wide.jpg"},
        {TextureKind::Plain, "textures\\odd.jpg"},    {TextureKind::Detail, "textures\\a.jpg"},
    };
    const std::vector<Loaded> sequential = loadAll(lines, false);
    const std::vector<Loaded> ahead = loadAll(lines, true);
    ASSERT_EQ(sequential.size(), ahead.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].path);
        EXPECT_EQ(ahead[i].name, sequential[i].name);
        EXPECT_EQ(ahead[i].fault, sequential[i].fault);
        EXPECT_TRUE(ahead[i].levels == sequential[i].levels);
    }
    EXPECT_TRUE(sequential[1].fault && sequential[4].fault);
    EXPECT_EQ(sequential[0].levels.size(), 5u);  // 16 x 16 down to 1 x 1
}

// A picture wider than the GL takes is scaled down by the mipmap builder; the levels made ahead are
// of the full width and cannot be uploaded as they are.
TEST(TexturePrefetch, PictureLargerThanTheGlTakesIsScaledAsInTheSequentialLoad) {
    GLint largest = 0;
    {
        auto context = testing::makeScreen(testing::Screen{8, 8});
        ASSERT_NE(context, nullptr);
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    }
    ASSERT_GT(largest, 0);
    testing::ArchiveOverride archive({{"textures\\long.jpg", false, testing::encodeJpeg(2 * largest, 8, 30, 160, 90)}});
    ASSERT_TRUE(archive.ok());
    const std::vector<Line> lines = {{TextureKind::Plain, "textures\\long.jpg"}};
    const std::vector<Loaded> sequential = loadAll(lines, false);
    const std::vector<Loaded> ahead = loadAll(lines, true);
    ASSERT_EQ(sequential.size(), 1u);
    ASSERT_EQ(ahead.size(), 1u);
    ASSERT_FALSE(sequential[0].levels.empty());
    EXPECT_EQ(sequential[0].levels[0].size(), static_cast<size_t>(largest) * 4 * 3);
    EXPECT_TRUE(ahead[0].levels == sequential[0].levels);
}

}  // namespace
}  // namespace vantor

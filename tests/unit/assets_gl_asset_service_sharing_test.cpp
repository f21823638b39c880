// Texture and geometry lines that name the same file share one GL object, which holds what an object
// of their own would; with sharing off every line gets its own.
#include "platform/OpenGl.h"
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/GlAssetService.h"
#include "assets/TextureLoading.h"
#include "unit/HeadlessScreen.h"
#include "unit/TestArchive.h"

namespace vantor {
namespace {

// One triangle, in the file format of the meshes directory.
std::vector<unsigned char> oneTriangleMesh() {
    const uint32_t counts[] = {3, 1, 3};
    const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const uint32_t indices[] = {0, 1, 2, 0, 1, 2};
    const float texCoords[] = {0, 0, 1, 0, 0, 1};
    const float normals[] = {0, 0, 1, 0, 0, 1, 0, 0, 1};
    std::vector<unsigned char> bytes;
    for (const auto& [data, size] : {std::pair<const void*, size_t>{counts, sizeof counts}, {positions, sizeof positions},
                                     {indices, sizeof indices}, {texCoords, sizeof texCoords}, {normals, sizeof normals}}) {
        const size_t at = bytes.size();
        bytes.resize(at + size);
        memcpy(bytes.data() + at, data, size);
    }
    return bytes;
}

struct Line {
    bool geometry;
    TextureKind kind;
    const char* path;
    int sameAs;  // the earlier line whose object this one shares, -1 for one of its own
};

struct Loaded {
    unsigned name;
    std::string fault;  // "" when sound
    std::vector<std::vector<unsigned char>> levels;
};

class SharedAssetsTest : public testing::HeadlessTest {
protected:
    void SetUp() override { open(testing::Screen{64, 64}); }
    void TearDown() override {
        textureLoading.shareObjects = true;
        HeadlessTest::TearDown();
    }

    // The lines loaded as one data set; faults are read only after every line has loaded.
    static std::vector<Loaded> loadAll(const std::vector<Line>& lines, bool share) {
        textureLoading.shareObjects = share;
        GlAssetService assets(settings.MultiTexture);
        assets.beginDataSet();
        std::vector<AssetResult> results;
        for (const Line& line : lines)
            results.push_back(line.geometry ? assets.loadGeometry(line.path) : assets.loadTexture(line.kind, line.path));
        std::vector<Loaded> loaded;
        for (size_t i = 0; i < lines.size(); ++i)
            loaded.push_back({results[i].name, results[i].fault != nullptr ? results[i].fault : "",
                              lines[i].geometry ? std::vector<std::vector<unsigned char>>{}
                                                : testing::textureLevels(results[i].name)});
        assets.endDataSet();
        return loaded;
    }
};

TEST_F(SharedAssetsTest, SameFileAndKindShareOneObjectHoldingWhatItsOwnWould) {
    testing::ArchiveOverride archive({{"textures\\a.jpg", false, testing::encodeJpeg(16, 16, 200, 40, 9)},
                                      {"textures\\b.jpg", false, testing::encodeJpeg(8, 8, 10, 90, 250)},
                                      {"meshes\\tri.dat", false, oneTriangleMesh()},
                                      {"meshes\\short.dat", false, {3, 0, 0, 0}}});
    ASSERT_TRUE(archive.ok());
    const TextureKind plain = TextureKind::Plain, detail = TextureKind::Detail, lens = TextureKind::Lens;
    // Paths written differently, the same picture as another kind (decoded again after its first upload
    // freed it), failures shared with their fault texts, and a damaged mesh whose fault must outlive the
    // loads after it.
    const std::vector<Line> lines = {
        {false, plain, "textures\\a.jpg", -1},   {false, plain, "TEXTURES/A.JPG", 0},
        {false, detail, "textures\\a.jpg", -1},  {false, lens, "textures\\a.jpg", -1},
        {false, plain, "textures\\b.jpg", -1},   {false, plain, "textures\\gone.jpg", -1},
        {false, detail, "textures\\b.jpg", -1},  {false, plain, "textures/gone.jpg", 5},
        {true, plain, "meshes\\short.dat", -1},  {true, plain, "meshes\\tri.dat", -1},
        {true, plain, "Meshes/Tri.dat", 9},      {true, plain, "meshes\\short.dat", 8},
        {false, lens, "textures\\a.jpg", 3},     {false, detail, "textures/b.jpg", 6},
    };
    const std::vector<Loaded> own = loadAll(lines, false);
    const std::vector<Loaded> shared = loadAll(lines, true);
    ASSERT_EQ(own.size(), lines.size());
    ASSERT_EQ(shared.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(std::to_string(i) + " " + lines[i].path);
        const Line& line = lines[i];
        EXPECT_EQ(shared[i].fault, own[i].fault);
        EXPECT_TRUE(shared[i].levels == own[i].levels);
        for (size_t j = 0; j < i; ++j) {
            if (lines[j].geometry != line.geometry) continue;  // lists and textures have names of their own
            if (own[i].name != 0) {
                EXPECT_NE(own[i].name, own[j].name) << "with sharing off, line " << j;
            }
            if (shared[i].name == 0) continue;
            if (static_cast<int>(j) == line.sameAs) {
                EXPECT_EQ(shared[i].name, shared[j].name);
            } else {
                EXPECT_NE(shared[i].name, shared[j].name) << "line " << j;
            }
        }
    }
    EXPECT_NE(shared[5].fault, "");
    EXPECT_NE(shared[8].fault, "");
    EXPECT_EQ(shared[9].fault, "");
    EXPECT_EQ(shared[3].levels.size(), 1u);  // lens images have one level, the others their chain
    EXPECT_EQ(shared[0].levels.size(), 5u);
}

// Between data sets the files may change (a test's archive, an author's folder): nothing is shared.
TEST_F(SharedAssetsTest, LoadsOutsideADataSetAreNotShared) {
    testing::ArchiveOverride archive({{"textures\\a.jpg", false, testing::encodeJpeg(8, 8, 200, 40, 9)},
                                      {"meshes\\tri.dat", false, oneTriangleMesh()}});
    ASSERT_TRUE(archive.ok());
    GlAssetService assets(settings.MultiTexture);
    const unsigned texture = assets.loadTexture(TextureKind::Plain, "textures\\a.jpg").name;
    const unsigned list = assets.loadGeometry("meshes\\tri.dat").name;
    assets.beginDataSet();
    EXPECT_NE(assets.loadTexture(TextureKind::Plain, "textures\\a.jpg").name, texture);
    assets.endDataSet();
    EXPECT_NE(assets.loadGeometry("meshes\\tri.dat").name, list);
    EXPECT_NE(assets.loadGeometry("meshes\\tri.dat").name, list);
}

// A list compiled for one texture unit would leave the second unit without coordinates.
TEST_F(SharedAssetsTest, MeshListsAreSharedOnlyUnderTheSameMultitextureState) {
    testing::ArchiveOverride archive({{"meshes\\tri.dat", false, oneTriangleMesh()}});
    ASSERT_TRUE(archive.ok());
    ASSERT_TRUE(settings.MultiTexture);
    GlAssetService assets(settings.MultiTexture);
    assets.beginDataSet();
    const unsigned both = assets.loadGeometry("meshes\\tri.dat").name;
    settings.MultiTexture = false;
    const unsigned plain = assets.loadGeometry("meshes\\tri.dat").name;
    settings.MultiTexture = true;
    EXPECT_EQ(assets.loadGeometry("meshes\\tri.dat").name, both);
    assets.endDataSet();
    EXPECT_NE(both, 0u);
    EXPECT_NE(plain, 0u);
    EXPECT_NE(both, plain);
}

}  // namespace
}  // namespace vantor

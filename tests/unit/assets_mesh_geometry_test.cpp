// Mesh files compiled into display lists, drawn on a headless context and read back.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "assets/GlExtensions.h"
#include "assets/MeshGeometry.h"
#include "assets/TextureUpload.h"
#include "unit/HeadlessScreen.h"
#include "unit/TestArchive.h"

namespace vantor {
namespace {

// Packs small meshes into the byte layout the mesh loader reads, serves them through an overridden
// archive, and judges each compiled display list by the pixels it draws. The fixture opens the
// context and makes a four-colour texture before a test body runs. Its drawing helper then sets up
// both texture units and calls the list, so the colour at one point in each triangle tells which
// coordinates the list sent to which unit. The file size test needs no context and only adds up
// bytes.
struct MeshSource {
    std::vector<float> positions;
    std::vector<uint32_t> positionIndices;
    std::vector<uint32_t> texCoordIndices;
    std::vector<float> texCoords;
    std::vector<float> normals;

    // The layout is three 32-bit counts (positions, triangles, coordinate pairs), then the five
    // arrays without padding. Normals have no count of their own, as their number follows from the
    // triangles: one per corner, nine floats a triangle.
    std::vector<unsigned char> bytes() const {
        std::vector<unsigned char> out;
        auto put = [&out](const void* data, size_t size) {
            // An empty vector may give a null data pointer, which memcpy must not receive even for
            // zero bytes.
            if (size == 0) return;
            const size_t at = out.size();
            out.resize(at + size);
            memcpy(out.data() + at, data, size);
        };
        const uint32_t counts[] = {static_cast<uint32_t>(positions.size() / 3), static_cast<uint32_t>(positionIndices.size() / 3),
                                   static_cast<uint32_t>(texCoords.size() / 2)};
        put(counts, sizeof counts);
        put(positions.data(), positions.size() * 4);
        put(positionIndices.data(), positionIndices.size() * 4);
        put(texCoordIndices.data(), texCoordIndices.size() * 4);
        put(texCoords.data(), texCoords.size() * 4);
        put(normals.data(), normals.size() * 4);
        return out;
    }
};

// Two triangles sharing position 0 (the screen's centre line): the left one with texture coordinates
// 5, 6, 7 (all in the 2 x 2 texture's bottom-left texel) and a normal towards the viewer, the right one
// with coordinates 1, 1, 1 (top-right texel) and a normal away from it.
MeshSource twoTriangles() {
    MeshSource m;
    m.positions = {0, -1, 0, 0, 1, 0, -1, 0, 0, 1, 0, 0};
    m.positionIndices = {0, 1, 2, 0, 3, 1};
    // These differ from the position indices, so mixing up the two lists shows: with 0, 3, 1 the
    // right sample would get about 0.19 in both directions and read red, not white.
    m.texCoordIndices = {5, 6, 7, 1, 1, 1};
    m.texCoords = {0, 0, 0.75f, 0.75f, 0, 0, 0, 0, 0, 0, 0.25f, 0.25f, 0.25f, 0.2f, 0.2f, 0.25f};
    m.normals = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, -1, 0, 0, -1};
    return m;
}

class MeshGeometryTest : public testing::HeadlessTest {
protected:
    void SetUp() override {
        open(testing::Screen{64, 64});
        ASSERT_TRUE(settings.MultiTexture);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        // Texels: red bottom-left, green bottom-right, blue top-left, white top-right.
        const unsigned char texels[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
        texture_ = uploadMipmappedTexture(3, GL_RGB, 2, 2, texels);
        // Nearest filtering without mipmaps gives pure texel colours, which the tests compare
        // exactly. Both calls act on the bound texture, so they count on the upload leaving its
        // own bound.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    // Draws the list with only unit `unit` texturing, lighting off; returns the left and right colours.
    std::pair<testing::Rgba, testing::Rgba> drawTextured(GLuint list, int unit) {
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_LIGHTING);
        glColor3f(1, 1, 1);
        for (int u : {0, 1}) {
            // Binding and enabling act on the active unit, so each unit is selected before its
            // state is set.
            glExtensions.activeTexture(GL_TEXTURE0_ARB + u);
            glBindTexture(GL_TEXTURE_2D, texture_);
            if (u == unit) glEnable(GL_TEXTURE_2D);
            else glDisable(GL_TEXTURE_2D);
        }
        glExtensions.activeTexture(GL_TEXTURE0_ARB);
        // Unit 1's coordinate before the list: the bottom-right texel.
        glExtensions.multiTexCoord2f(GL_TEXTURE1_ARB, 0.75f, 0.25f);
        glCallList(list);
        // Both triangles are widest at mid-height, so columns 16 and 48 lie well inside them.
        return {testing::pixelAt(*context_, 16, 32), testing::pixelAt(*context_, 48, 32)};
    }

    GLuint texture_ = 0;
};

bool same(const testing::Rgba& a, int r, int g, int b) { return a.r == r && a.g == g && a.b == b; }

TEST_F(MeshGeometryTest, CornersTakeTheirOwnCoordinatesAndNormals) {
    testing::ArchiveOverride archive({{"meshes\\pair.dat", false, twoTriangles().bytes()}});
    testing::LogCapture log;
    MeshGeometry geometry;
    // Load returns null on success only. The text it logs is the same when it fails, so the return
    // value alone tells the outcome.
    EXPECT_EQ(geometry.Load("meshes\\pair.dat", meshesFeedBothUnits(settings.MultiTexture)), nullptr);
    EXPECT_EQ(log.text(), "Load mesh <meshes\\pair.dat> ...");
    ASSERT_NE(geometry.list, 0u);

    const auto [left, right] = drawTextured(geometry.list, 0);
    EXPECT_TRUE(same(left, 255, 0, 0));
    EXPECT_TRUE(same(right, 255, 255, 255));

    // Lit by light 1 from behind the eye: the left triangle faces it, the right one turns away.
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
    glClear(GL_COLOR_BUFFER_BIT);
    glCallList(geometry.list);
    // Normals go to corners in file order: if both triangles took the first three, the right one
    // would be as bright as the left.
    EXPECT_GT(testing::pixelAt(*context_, 16, 32).r, 150);
    EXPECT_LT(testing::pixelAt(*context_, 48, 32).r, 60);
    EXPECT_GT(testing::pixelAt(*context_, 48, 32).r, 0);  // the ambient light still shows it
}

TEST_F(MeshGeometryTest, MultiTextureFeedsBothUnits) {
    testing::ArchiveOverride archive({{"meshes\\pair.dat", false, twoTriangles().bytes()}});
    struct Case {
        bool multiTexture;
        int unit;
        bool leftRed, rightWhite;  // else the bottom-right texel, green, set before the list
    };
    // Only the last case leaves unit 1 unfed, and there (0.75, 0.25) picks the green texel for
    // both triangles.
    const Case cases[] = {
        {true, 0, true, true}, {true, 1, true, true}, {false, 0, true, true}, {false, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "multitexture " << c.multiTexture << ", unit " << c.unit);
        MeshGeometry geometry;
        geometry.Load("meshes\\pair.dat", meshesFeedBothUnits(c.multiTexture));
        const auto [left, right] = drawTextured(geometry.list, c.unit);
        EXPECT_TRUE(c.leftRed ? same(left, 255, 0, 0) : same(left, 0, 255, 0));
        EXPECT_TRUE(c.rightWhite ? same(right, 255, 255, 255) : same(right, 0, 255, 0));
    }
}

TEST_F(MeshGeometryTest, EachLoadMakesANewListAndBadFilesCompileEmpty) {
    std::vector<unsigned char> truncated = twoTriangles().bytes();
    // Four bytes short, the last normal lacks its z although the counts still call for it.
    truncated.resize(truncated.size() - 4);
    MeshSource badIndex = twoTriangles();
    // Only positions 0 to 3 exist. The bad index sits in the right triangle, and the left one
    // stays valid.
    badIndex.positionIndices[4] = 9;
    testing::ArchiveOverride archive({{"meshes\\pair.dat", false, twoTriangles().bytes()},
                                      {"meshes\\short.dat", false, truncated},
                                      {"meshes\\wild.dat", false, badIndex.bytes()}});

    MeshGeometry geometry;
    geometry.Load("meshes\\pair.dat", meshesFeedBothUnits(settings.MultiTexture));
    const GLuint first = geometry.list;
    geometry.Load("meshes\\pair.dat", meshesFeedBothUnits(settings.MultiTexture));
    // Loading again leaves the first list alive under its own name, so a holder of that name can
    // go on drawing it.
    EXPECT_NE(geometry.list, first);
    EXPECT_TRUE(same(drawTextured(first, 0).first, 255, 0, 0));
    EXPECT_TRUE(same(drawTextured(geometry.list, 0).first, 255, 0, 0));

    for (const char* path : {"meshes\\gone.dat", "meshes\\short.dat", "meshes\\wild.dat"}) {
        SCOPED_TRACE(path);
        testing::LogCapture log;
        MeshGeometry bad;
        EXPECT_NE(bad.Load(path, meshesFeedBothUnits(settings.MultiTexture)), nullptr);
        EXPECT_EQ(log.text(), std::string("Load mesh <") + path + "> ...");
        // Even a failed load leaves a real list name, which can be called and draws nothing.
        ASSERT_NE(bad.list, 0u);
        const auto [left, right] = drawTextured(bad.list, 0);
        // In wild.dat the left triangle is valid, yet it must stay black too: one bad index
        // empties the whole list.
        EXPECT_TRUE(testing::isBlack(left));
        EXPECT_TRUE(testing::isBlack(right));
    }
}

TEST(MeshFileSizeTest, CubeOfEightPositionsIsExactly924Bytes) {
    MeshSource cube;
    cube.positions.assign(8 * 3, 0.5f);
    cube.positionIndices.assign(12 * 3, 0);
    cube.texCoordIndices.assign(12 * 3, 0);
    cube.texCoords.assign(12 * 2, 0);
    cube.normals.assign(12 * 9, 0);
    // Counts take 12 bytes, positions 96, the two index lists 144 each, coordinates 96 and normals
    // 432, which makes 924.
    EXPECT_EQ(cube.bytes().size(), 924u);
}

}  // namespace
}  // namespace vantor

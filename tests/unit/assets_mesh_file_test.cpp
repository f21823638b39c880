/*
 * Builds small mesh files in memory and checks what the reader takes from them and how it refuses
 * bad ones. A file is three counts, V, F and T, followed by V positions, three position indices
 * and three texture coordinate indices per triangle, T coordinate pairs and one normal per corner.
 * The values are simple functions of their place in the tables, so a wrong index or offset gives a
 * wrong number. Damaged variants come from the same builder with one index replaced, or from the
 * good bytes cut or extended.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/MeshFile.h"

namespace vantor {
namespace {

// Writes a mesh file from its parts, little-endian.
class MeshBytes {
public:
    // Low byte first whatever the host's byte order; returning the object lets the calls be
    // chained.
    MeshBytes& u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
        return *this;
    }
    MeshBytes& f32(float f) {
        uint32_t bits;
        // Copies the bit pattern; a cast would convert the value to an integer.
        memcpy(&bits, &f, 4);
        return u32(bits);
    }
    std::vector<unsigned char> bytes;
};

// V = 4, F = 2, T = 8: triangle 0 uses positions 0 1 2 with coordinates 5 6 7, triangle 1 reuses
// position 0 with other coordinates and normals.
std::vector<unsigned char> twoTriangles(uint32_t badPosition = 0, uint32_t badTexCoord = 0) {
    // A zero argument keeps the good index; any other value replaces the index of triangle 1,
    // corner 0. Zero can serve as the mark because it is also the valid index there.
    MeshBytes m;
    m.u32(4).u32(2).u32(8);
    for (int v = 0; v < 4; ++v) m.f32(float(v)).f32(float(-v)).f32(0.5f * v);
    m.u32(0).u32(1).u32(2).u32(badPosition ? badPosition : 0).u32(2).u32(3);
    m.u32(5).u32(6).u32(7).u32(badTexCoord ? badTexCoord : 0).u32(1).u32(2);
    // Coordinate t is (t / 4, 1 - t / 8), so index 6 gives (1.5, 0.25).
    for (int t = 0; t < 8; ++t) m.f32(t * 0.25f).f32(1.0f - t * 0.125f);
    // Normals have no index table: corner c of triangle t starts at float 9t + 3c.
    for (int n = 0; n < 18; ++n) m.f32(float(n));
    return m.bytes;
}

bool read(const std::vector<unsigned char>& bytes, MeshFile* mesh, std::string* fault) {
    return readMeshFile(bytes.data(), bytes.size(), mesh, fault);
}

TEST(MeshFile, SizeFollowsTheCounts) {
    // 12 bytes of counts + 12 per position + 60 per triangle (24 of indices, 36 of normals) + 8
    // per coordinate: 12 + 96 + 720 + 96 = 924.
    EXPECT_EQ(meshFileSize(8, 12, 12), 924u);
    EXPECT_EQ(twoTriangles().size(), meshFileSize(4, 2, 8));
}

TEST(MeshFile, CornersTakeTheirOwnPositionTexCoordAndNormal) {
    MeshFile mesh;
    std::string fault;
    ASSERT_TRUE(read(twoTriangles(), &mesh, &fault)) << fault;
    EXPECT_EQ(mesh.vertexCount, 4u);
    EXPECT_EQ(mesh.triangleCount, 2u);
    EXPECT_EQ(mesh.texCoordCount, 8u);
    for (int c = 0; c < 3; ++c) {
        EXPECT_FLOAT_EQ(mesh.position(0, c)[0], float(c));
        EXPECT_FLOAT_EQ(mesh.position(0, c)[1], float(-c));
        // Triangle 0 uses position indices 0 to 2 but coordinate indices 5 to 7, so a reader that
        // used one index for both would fail.
        EXPECT_FLOAT_EQ(mesh.texCoord(0, c)[0], (5 + c) * 0.25f);
        EXPECT_FLOAT_EQ(mesh.texCoord(0, c)[1], 1.0f - (5 + c) * 0.125f);
        EXPECT_FLOAT_EQ(mesh.normal(0, c)[0], float(3 * c));
        EXPECT_FLOAT_EQ(mesh.normal(0, c)[2], float(3 * c + 2));
    }
    // Position 0 again, with coordinate 0 and the normal of corner 0 of triangle 1.
    EXPECT_EQ(mesh.position(1, 0), mesh.position(0, 0));
    EXPECT_FLOAT_EQ(mesh.texCoord(1, 0)[0], 0.0f);
    EXPECT_FLOAT_EQ(mesh.normal(1, 0)[0], 9.0f);
}

TEST(MeshFile, BadFilesAreRefusedWithOneFaultLine) {
    std::vector<unsigned char> good = twoTriangles();
    MeshBytes huge;
    // The size these counts need, 80 x 4294967295 + 12, does not fit in 32 bits; a sum that
    // wrapped could look small enough to accept.
    huge.u32(0xFFFFFFFFu).u32(0xFFFFFFFFu).u32(0xFFFFFFFFu);
    MeshBytes noTexCoords;
    // With V=3, F=1 and T=0 the file has exactly the 108 bytes its counts need, so it passes the
    // size check and fails only when an index is looked up in the empty table.
    noTexCoords.u32(3).u32(1).u32(0);
    for (int i = 0; i < 9; ++i) noTexCoords.f32(0);
    noTexCoords.u32(0).u32(1).u32(2).u32(0).u32(0).u32(0);
    for (int i = 0; i < 9; ++i) noTexCoords.f32(0);
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* fault;
    } cases[] = {
        {"empty", {}, "0 bytes is shorter than the 12 bytes of the counts"},
        {"cut by one byte", std::vector<unsigned char>(good.begin(), good.end() - 1), "243 bytes, but V=4 F=2 T=8 need 244"},
        {"counts the file cannot back", huge.bytes, "need 343597383612"},
        {"position index outside", twoTriangles(4), "triangle 1 corner 0: position index 4 is outside the 4 entries"},
        {"texture coordinate index outside", twoTriangles(0, 8),
         "triangle 1 corner 0: texture coordinate index 8 is outside the 8 entries"},
        {"texture coordinates missing", noTexCoords.bytes,
         "triangle 0 corner 0: texture coordinate index 0 is outside the 0 entries"},
    };
    // Indices 4 and 8 in the table above are the first ones outside 4 positions and 8 coordinates,
    // which tests the limit itself.
    for (const auto& c : cases) {
        MeshFile mesh;
        std::string fault;
        EXPECT_FALSE(read(c.bytes, &mesh, &fault)) << c.name;
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.name << ": " << fault;
        EXPECT_EQ(fault.find('\n'), std::string::npos) << c.name;
        // A refused file must leave no half-filled tables or counts that a caller could go on to
        // draw from.
        EXPECT_TRUE(mesh.positions.empty() && mesh.normals.empty()) << c.name;
        EXPECT_EQ(mesh.triangleCount, 0u) << c.name;
    }
}

TEST(MeshFile, BytesAfterTheTablesAreLeftUnreadAndNoted) {
    std::vector<unsigned char> longer = twoTriangles();
    longer.insert(longer.end(), {1, 2, 3, 4});
    MeshFile mesh;
    std::string fault;
    ASSERT_TRUE(read(longer, &mesh, &fault)) << fault;
    EXPECT_EQ(mesh.triangleCount, 2u);
    // The last float of the normals, 9 + 6 + 2 = 17, so the extra bytes have shifted nothing.
    EXPECT_FLOAT_EQ(mesh.normal(1, 2)[2], 17.0f) << "the tables are read as the counts give them";
    EXPECT_EQ(meshFileNote(mesh), "4 bytes after the tables that V=4 F=2 T=8 give are not read");

    // Reads into the same mesh again: the note about the longer file must not survive.
    ASSERT_TRUE(read(twoTriangles(), &mesh, &fault));
    EXPECT_EQ(meshFileNote(mesh), "") << "an exact file has nothing to note";
}

TEST(MeshFile, MissingMemberIsReportedAndEmpty) {
    MeshFile mesh;
    ::testing::internal::CaptureStderr();
    // Unlike readMeshFile, which hands the fault back as a string, this prints it to stderr
    // itself, with the member's name in front.
    EXPECT_FALSE(readMeshMember("meshes\\no-such.dat", &mesh));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "meshes\\no-such.dat: not in the data archive, or damaged\n");
    EXPECT_EQ(mesh.triangleCount, 0u);
}

}  // namespace
}  // namespace vantor

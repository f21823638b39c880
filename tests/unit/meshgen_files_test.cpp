// The generated mesh files: valid by the format, with the counts the show relies on, lit the right
// way round, and the same bytes on every build.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "Geometry.h"
#include "MeshCatalogue.h"
#include "MeshFileWriter.h"
#include "assets/MemoryFile.h"
#include "assets/MeshFile.h"
#include "preview/MeshFromFile.h"

using namespace meshgen;

namespace {

const std::string kMeshDir = std::string(VANTOR_BINARY_DIR) + "/gen/meshes/meshes";

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file as the show reads it, in the generator's terms.
std::optional<Mesh> decode(const std::vector<uint8_t>& bytes, std::string* fault) {
    vantor::MeshFile file;
    if (!vantor::readMeshFile(bytes.data(), bytes.size(), &file, fault)) return std::nullopt;
    return meshFromFile(file);
}

Mesh readMesh(const std::string& name) {
    std::string fault;
    auto mesh = decode(readBytes(kMeshDir + "/" + name + ".dat"), &fault);
    EXPECT_TRUE(mesh) << name << ": " << fault;
    return mesh ? *mesh : Mesh{};
}

V3 at(const std::array<float, 3>& p) { return {p[0], p[1], p[2]}; }

// Six times the enclosed volume: positive when the triangles face outwards.
double signedVolume6(const Mesh& m) {
    double sum = 0;
    for (const auto& t : m.triangles)
        sum += dot(at(m.positions[t.position[0]]), cross(at(m.positions[t.position[1]]), at(m.positions[t.position[2]])));
    return sum;
}

std::vector<std::string> catalogueNames() {
    std::vector<std::string> names;
    for (const auto& r : meshCatalogue()) names.push_back(r.name);
    return names;
}

class EveryMeshFile : public testing::TestWithParam<std::string> {};

TEST_P(EveryMeshFile, IsValidLitAndRebuildsToTheSameBytes) {
    const std::string name = GetParam();
    auto bytes = readBytes(kMeshDir + "/" + name + ".dat");
    std::string fault;
    auto mesh = decode(bytes, &fault);
    ASSERT_TRUE(mesh) << fault;
    ASSERT_GT(mesh->triangles.size(), 0u);

    for (size_t k = 0; k < mesh->triangles.size(); ++k) {
        const auto& t = mesh->triangles[k];
        V3 a = at(mesh->positions[t.position[0]]), b = at(mesh->positions[t.position[1]]),
           c = at(mesh->positions[t.position[2]]);
        ASSERT_TRUE(t.position[0] != t.position[1] && t.position[1] != t.position[2] && t.position[0] != t.position[2])
            << name << " triangle " << k << " repeats a corner";
        V3 face = cross(b - a, c - a);
        ASSERT_GT(length(face), 0) << name << " triangle " << k << " has no area";
        for (int corner = 0; corner < 3; ++corner) {
            V3 n = at(t.normal[corner]);
            ASSERT_NEAR(length(n), 1.0, 1e-4) << name << " triangle " << k << " corner " << corner;
            // A normal on the far side of its own face lights the back of it: winding and normal disagree.
            ASSERT_GT(dot(n, face), 0) << name << " triangle " << k << " corner " << corner;
        }
    }

    // Every texture coordinate and position is used; a table with holes means a builder fault.
    std::set<uint32_t> usedPositions, usedTexCoords;
    for (const auto& t : mesh->triangles)
        for (int c = 0; c < 3; ++c) usedPositions.insert(t.position[c]), usedTexCoords.insert(t.texCoord[c]);
    EXPECT_EQ(usedPositions.size(), mesh->positions.size()) << name;
    EXPECT_EQ(usedTexCoords.size(), mesh->texCoords.size()) << name;

    // Texture rows stay inside the picture (only the backdrop cube steps past a tile, on purpose);
    // u may run on where a ring or a seam repeats the picture sideways.
    if (name != "env") {
        for (const auto& uv : mesh->texCoords) {
            ASSERT_TRUE(uv[1] >= 0 && uv[1] <= 1) << name << " v " << uv[1];
            ASSERT_TRUE(uv[0] >= 0 && uv[0] <= 16) << name << " u " << uv[0];
        }
    }

    // Solids face outwards; the backdrop cube is seen from inside and faces inwards.
    if (name == "env")
        EXPECT_LT(signedVolume6(*mesh), 0);
    else
        EXPECT_GT(signedVolume6(*mesh), 0) << name;

    // A second, independent run makes the same bytes.
    for (const auto& recipe : meshCatalogue()) {
        if (recipe.name == name) {
            EXPECT_TRUE(encodeMeshFile(recipe.make()) == bytes) << name << " differs between runs";
        }
    }

    // And the show finds those bytes in its embedded archive.
    vantor::MemoryFile member;
    ASSERT_TRUE(member.OpenMember(("meshes\\" + name + ".dat").c_str())) << name << " is not in the archive";
    EXPECT_TRUE(std::vector<uint8_t>(member.data(), member.data() + member.size()) == bytes) << name;
}

INSTANTIATE_TEST_SUITE_P(Generated, EveryMeshFile, testing::ValuesIn(catalogueNames()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

TEST(GeneratedMeshes, TheDirectoryHoldsExactlyTheDataSet) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(kMeshDir)) files.insert(entry.path().filename().string());
    std::set<std::string> expected;
    for (const auto& name : catalogueNames()) expected.insert(name + ".dat");
    EXPECT_EQ(files, expected);
    EXPECT_GE(expected.size(), 15u);
    for (const char* required : {"sphere.dat", "env.dat", "inter.dat", "fregat.dat"}) EXPECT_TRUE(files.count(required)) << required;
}

TEST(GeneratedMeshes, SphereIsTheUnitGeodesicWithASplitSeam) {
    Mesh m = readMesh("sphere");
    ASSERT_EQ(m.positions.size(), 642u);
    ASSERT_EQ(m.triangles.size(), 1280u);
    EXPECT_GT(m.texCoords.size(), m.positions.size());
    for (const auto& p : m.positions) EXPECT_NEAR(length(at(p)), 1.0, 1e-6);
    for (const auto& t : m.triangles) {
        double lo = 1e9, hi = -1e9;
        for (int c = 0; c < 3; ++c) {
            V3 n = at(t.normal[c]);
            EXPECT_NEAR(length(n), 1.0, 1e-6);
            EXPECT_GT(dot(n, at(m.positions[t.position[c]])), 0.99999);
            const auto& uv = m.texCoords[t.texCoord[c]];
            EXPECT_TRUE(uv[1] >= 0 && uv[1] <= 1);
            lo = std::fmin(lo, uv[0]), hi = std::fmax(hi, uv[0]);
        }
        // A triangle spanning most of the map in u would smear the whole picture across the seam.
        EXPECT_LT(hi - lo, 0.25);
    }
}

TEST(GeneratedMeshes, EnvironmentCubeShowsAWholeTileOnEveryFaceFromInside) {
    auto bytes = readBytes(kMeshDir + "/env.dat");
    EXPECT_EQ(bytes.size(), 924u);
    Mesh m = readMesh("env");
    ASSERT_EQ(m.positions.size(), 8u);
    ASSERT_EQ(m.triangles.size(), 12u);
    ASSERT_EQ(m.texCoords.size(), 12u);
    for (const auto& p : m.positions)
        for (float c : p) EXPECT_EQ(std::fabs(c), 0.5f);
    for (const auto& t : m.triangles) {
        V3 a = at(m.positions[t.position[0]]), b = at(m.positions[t.position[1]]), c = at(m.positions[t.position[2]]);
        V3 centroid = (a + b + c) * (1.0 / 3);
        EXPECT_LT(dot(cross(b - a, c - a), centroid), 0) << "faces the viewer inside";
        // Texture triangle of area 1/2 wound like the face seen from inside: the tile is not mirrored.
        const auto &ua = m.texCoords[t.texCoord[0]], &ub = m.texCoords[t.texCoord[1]], &uc = m.texCoords[t.texCoord[2]];
        double uvArea = 0.5 * ((ub[0] - ua[0]) * (uc[1] - ua[1]) - (uc[0] - ua[0]) * (ub[1] - ua[1]));
        EXPECT_DOUBLE_EQ(uvArea, 0.5);
    }
}

TEST(GeneratedMeshes, AsteroidsAreDistinctCrateredRocks) {
    std::vector<Mesh> rocks;
    for (const char* name : {"ast1", "ast2", "ast3"}) rocks.push_back(readMesh(name));
    for (size_t i = 0; i < rocks.size(); ++i) {
        double lo = 1e9, hi = 0;
        for (const auto& p : rocks[i].positions) lo = std::fmin(lo, length(at(p))), hi = std::fmax(hi, length(at(p)));
        EXPECT_GT(hi - lo, 0.15) << "rock " << i << " is hardly displaced";
        EXPECT_LT(hi, 2.0);
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(rocks[i].positions == rocks[j].positions) << i << " repeats " << j;
    }
}

}  // namespace

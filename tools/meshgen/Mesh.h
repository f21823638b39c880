// The mesh as it is stored: separately indexed positions and texture coordinates, and a normal for
// every triangle corner.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace meshgen {

struct MeshTriangle {
    std::array<uint32_t, 3> position{};
    std::array<uint32_t, 3> texCoord{};
    std::array<std::array<float, 3>, 3> normal{};
};

struct Mesh {
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<float, 2>> texCoords;
    std::vector<MeshTriangle> triangles;
};

}  // namespace meshgen

// A mesh file as the show's reader returns it, in the generator's own terms, for the tools and
// tests that look at generated meshes (the generator itself cannot link the show).
#pragma once

#include "Mesh.h"
#include "assets/MeshFile.h"

namespace meshgen {

inline Mesh meshFromFile(const vantor::MeshFile& file) {
    Mesh mesh;
    for (uint32_t i = 0; i < file.vertexCount; ++i)
        mesh.positions.push_back({file.positions[3 * i], file.positions[3 * i + 1], file.positions[3 * i + 2]});
    for (uint32_t i = 0; i < file.texCoordCount; ++i) mesh.texCoords.push_back({file.texCoords[2 * i], file.texCoords[2 * i + 1]});
    for (uint32_t t = 0; t < file.triangleCount; ++t) {
        MeshTriangle tri;
        for (int c = 0; c < 3; ++c) {
            tri.position[c] = file.positionIndices[3 * t + c];
            tri.texCoord[c] = file.texCoordIndices[3 * t + c];
            const float* n = file.normal(t, c);
            tri.normal[c] = {n[0], n[1], n[2]};
        }
        mesh.triangles.push_back(tri);
    }
    return mesh;
}

}  // namespace meshgen

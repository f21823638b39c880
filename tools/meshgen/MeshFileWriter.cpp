/*
 * Flattens a mesh into bytes: the counts of positions, triangles and texture coordinates, then one
 * block per kind of data. The position indices of all triangles come before the first texture
 * coordinate index, which is why the triangles are walked three times.
 */
#include "MeshFileWriter.h"

#include <cstring>

namespace meshgen {

namespace {

void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// Copies the bit pattern unchanged, so the float is not converted to an integer value.
void putF32(std::vector<uint8_t>& out, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    putU32(out, bits);
}

}  // namespace

std::vector<uint8_t> encodeMeshFile(const Mesh& mesh) {
    std::vector<uint8_t> out;
    out.reserve(12 + 12 * mesh.positions.size() + 60 * mesh.triangles.size() + 8 * mesh.texCoords.size());
    putU32(out, uint32_t(mesh.positions.size()));
    putU32(out, uint32_t(mesh.triangles.size()));
    putU32(out, uint32_t(mesh.texCoords.size()));
    for (const auto& p : mesh.positions)
        for (float c : p) putF32(out, c);
    for (const auto& t : mesh.triangles)
        for (uint32_t i : t.position) putU32(out, i);
    for (const auto& t : mesh.triangles)
        for (uint32_t i : t.texCoord) putU32(out, i);
    for (const auto& uv : mesh.texCoords)
        for (float c : uv) putF32(out, c);
    for (const auto& t : mesh.triangles)
        for (const auto& n : t.normal)
            for (float c : n) putF32(out, c);
    return out;
}

}  // namespace meshgen

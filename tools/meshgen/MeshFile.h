// The binary mesh file: three counts, positions, position indices, texture coordinate indices,
// texture coordinates and per-corner normals, little-endian, no header or trailer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Mesh.h"

namespace meshgen {

std::vector<uint8_t> encodeMeshFile(const Mesh& mesh);

// Reads a file back, accepting it only when its size matches its counts exactly and every index
// lies inside its table; otherwise returns nothing and says why in `error`.
std::optional<Mesh> decodeMeshFile(const std::vector<uint8_t>& bytes, std::string* error = nullptr);

// 12 + 12·V + 60·F + 8·T.
uint64_t meshFileSize(uint64_t positions, uint64_t triangles, uint64_t texCoords);

}  // namespace meshgen

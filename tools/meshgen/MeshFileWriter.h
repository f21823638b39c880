// Writes a mesh in the show's mesh file format: three counts, positions, position indices, texture
// coordinate indices, texture coordinates and per-corner normals, little-endian, no header or trailer.
// (The show's reader is src/assets/MeshFile; the generator cannot link it, the resources need us first.)
#pragma once

#include <cstdint>
#include <vector>

#include "Mesh.h"

namespace meshgen {

std::vector<uint8_t> encodeMeshFile(const Mesh& mesh);

}  // namespace meshgen

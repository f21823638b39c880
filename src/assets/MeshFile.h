#pragma once
// Mesh files: little-endian counts V, F, T (unsigned 32-bit), then V positions (x y z), F position
// index triples, F texture coordinate index triples, T texture coordinates (u v) and F normal triples
// (x y z for corners 0, 1, 2): 12 + 12V + 60F + 8T bytes. A file is read whole and checked before
// anything is built from it: too short for its counts, or an index outside its table, is a fault; bytes
// after the last table are not read (and noted).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

struct MeshFile {
    uint32_t vertexCount = 0;    // V
    uint32_t triangleCount = 0;  // F
    uint32_t texCoordCount = 0;  // T
    std::vector<float> positions;          // 3 per vertex
    std::vector<uint32_t> positionIndices; // 3 per triangle, each < V
    std::vector<uint32_t> texCoordIndices; // 3 per triangle, each < T
    std::vector<float> texCoords;          // 2 per pair
    std::vector<float> normals;            // 9 per triangle: corner 0, 1, 2
    uint64_t trailingBytes = 0;            // after the normals, not read

    // Corner c (0..2) of triangle t.
    const float* position(uint32_t t, int c) const { return &positions[3 * positionIndices[3 * t + c]]; }
    const float* texCoord(uint32_t t, int c) const { return &texCoords[2 * texCoordIndices[3 * t + c]]; }
    const float* normal(uint32_t t, int c) const { return &normals[9 * t + 3 * c]; }
};

// The file's size a mesh with these counts has.
uint64_t meshFileSize(uint64_t vertexCount, uint64_t triangleCount, uint64_t texCoordCount);

// Reads and checks the bytes: the data must hold what the counts ask for and every index must lie in
// its table. On failure `mesh` is empty and `fault` holds one line naming the first fault.
bool readMeshFile(const unsigned char* data, size_t size, MeshFile* mesh, std::string* fault);

// What an author is told about a sound mesh with bytes after its tables; empty when there are none.
std::string meshFileNote(const MeshFile& mesh);

// The archive member at `path`; a missing member or a bad file writes one line "<path>: <fault>" to
// standard error and leaves `mesh` empty.
bool readMeshMember(const char* path, MeshFile* mesh);

}  // namespace vantor

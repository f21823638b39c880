/*
 * Converts a mesh to and from a flat run of little-endian 32-bit values. The encoder and decoder
 * walk the same blocks in the same order, so a change to one must be made in the other and in the
 * size formula. Decoding checks the total size before it reads any table, and the indices once all
 * tables are filled.
 */
#include "MeshFile.h"

#include <cstring>

namespace meshgen {

namespace {

// Shifting makes the byte order independent of the machine: 0x01020304 goes out as 04 03 02 01.
void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

void putF32(std::vector<uint8_t>& out, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    putU32(out, bits);
}

// Does no bounds checks of its own; the caller must have made sure that four bytes remain before
// each read.
struct Reader {
    const std::vector<uint8_t>& bytes;
    size_t at = 0;
    uint32_t u32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t(bytes[at + i]) << (8 * i);
        at += 4;
        return v;
    }
    float f32() {
        uint32_t bits = u32();
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
};

bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

// A triangle takes 60 bytes: 12 for position indices, 12 for texture coordinate indices and 36 for
// nine normal floats. One triangle with three positions and three texture coordinates makes 12 +
// 36 + 60 + 24 = 132.
uint64_t meshFileSize(uint64_t positions, uint64_t triangles, uint64_t texCoords) {
    return 12 + 12 * positions + 60 * triangles + 8 * texCoords;
}

std::vector<uint8_t> encodeMeshFile(const Mesh& mesh) {
    std::vector<uint8_t> out;
    out.reserve(meshFileSize(mesh.positions.size(), mesh.triangles.size(), mesh.texCoords.size()));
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

std::optional<Mesh> decodeMeshFile(const std::vector<uint8_t>& bytes, std::string* error) {
    if (bytes.size() < 12) {
        fail(error, "shorter than its three counts");
        return std::nullopt;
    }
    Reader in{bytes};
    // Held in 64 bits so that the size formula cannot overflow, even with the largest 32-bit
    // counts.
    uint64_t v = in.u32(), f = in.u32(), t = in.u32();
    if (bytes.size() != meshFileSize(v, f, t)) {
        fail(error, "size " + std::to_string(bytes.size()) + " does not match its counts (" +
                        std::to_string(meshFileSize(v, f, t)) + " expected)");
        return std::nullopt;
    }
    Mesh mesh;
    // The size check has passed by now, so these allocations stay in proportion to the bytes
    // really supplied.
    mesh.positions.resize(v);
    mesh.triangles.resize(f);
    mesh.texCoords.resize(t);
    for (auto& p : mesh.positions)
        for (float& c : p) c = in.f32();
    for (auto& tri : mesh.triangles)
        for (uint32_t& i : tri.position) i = in.u32();
    for (auto& tri : mesh.triangles)
        for (uint32_t& i : tri.texCoord) i = in.u32();
    for (auto& uv : mesh.texCoords)
        for (float& c : uv) c = in.f32();
    for (auto& tri : mesh.triangles)
        for (auto& n : tri.normal)
            for (float& c : n) c = in.f32();
    // Indices count from zero, so one equal to its table's length is already refused.
    for (size_t k = 0; k < mesh.triangles.size(); ++k) {
        const auto& tri = mesh.triangles[k];
        for (int c = 0; c < 3; ++c) {
            if (tri.position[c] >= v || tri.texCoord[c] >= t) {
                fail(error, "triangle " + std::to_string(k) + " has an index outside its table");
                return std::nullopt;
            }
        }
    }
    return mesh;
}

}  // namespace meshgen

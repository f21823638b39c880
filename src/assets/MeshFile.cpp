/*
 * Turns the bytes of a mesh file into tables of floats and indices, or into one line saying why it
 * cannot. The size is checked against the three counts first, then one pointer walks the tables in
 * file order, then both index tables are checked. Only a mesh that passes all of this is moved to
 * the caller. The member reader wraps these steps for the data archive and prints the fault.
 */
#include "assets/MeshFile.h"

#include <cstdio>
#include <cstring>

#include "assets/DataFileSource.h"
#include "assets/MemoryFile.h"

namespace vantor {
namespace {

uint32_t u32At(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// Copies count little-endian 4-byte values and returns the address just past them, where the next
// table starts. T must be 4 bytes wide: the bit pattern is moved unchanged, so the same code
// serves float and uint32_t.
template <typename T>
const unsigned char* take(const unsigned char* at, size_t count, std::vector<T>* out) {
    out->resize(count);
    for (size_t i = 0; i < count; ++i) {
        uint32_t bits = u32At(at + 4 * i);
        memcpy(&(*out)[i], &bits, 4);
    }
    return at + 4 * count;
}

// The first corner whose index is outside 0..limit-1, as a fault line; empty when all fit.
std::string badIndex(const std::vector<uint32_t>& indices, uint32_t limit, const char* what) {
    for (size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < limit) continue;
        char line[160];
        // Indices come in threes, so entry 7 is reported as triangle 2 corner 1.
        snprintf(line, sizeof line, "triangle %zu corner %zu: %s index %u is outside the %u %s", i / 3, i % 3, what,
                 indices[i], limit, limit == 1 ? "entry" : "entries");
        return line;
    }
    return {};
}

}  // namespace

// A triangle takes 60 bytes: six indices (24) and nine normal floats (36). V=3, F=1, T=3 gives 12
// + 36 + 60 + 24 = 132. The 64-bit sum cannot wrap for counts read from 32-bit fields.
uint64_t meshFileSize(uint64_t vertexCount, uint64_t triangleCount, uint64_t texCoordCount) {
    return 12 + 12 * vertexCount + 60 * triangleCount + 8 * texCoordCount;
}

bool readMeshFile(const unsigned char* data, size_t size, MeshFile* mesh, std::string* fault) {
    *mesh = MeshFile();
    char line[160];
    if (size < 12) {
        snprintf(line, sizeof line, "%zu bytes is shorter than the 12 bytes of the counts", size);
        *fault = line;
        return false;
    }
    const uint32_t v = u32At(data), f = u32At(data + 4), t = u32At(data + 8);
    // Checked before anything is allocated: the counts never ask for more than the file holds.
    const uint64_t needed = meshFileSize(v, f, t);
    if (needed > size) {
        snprintf(line, sizeof line, "%zu bytes, but V=%u F=%u T=%u need %llu", size, v, f, t,
                 static_cast<unsigned long long>(needed));
        *fault = line;
        return false;
    }
    // Filled apart from the caller's mesh, so that a bad index found below still leaves that one
    // empty.
    MeshFile read;
    read.vertexCount = v;
    read.triangleCount = f;
    read.texCoordCount = t;
    read.trailingBytes = size - needed;
    const unsigned char* at = data + 12;
    // The order of these calls is the file's table order; each one starts where the last ended.
    at = take(at, 3 * size_t(v), &read.positions);
    at = take(at, 3 * size_t(f), &read.positionIndices);
    at = take(at, 3 * size_t(f), &read.texCoordIndices);
    at = take(at, 2 * size_t(t), &read.texCoords);
    take(at, 9 * size_t(f), &read.normals);
    // The accessors of MeshFile index their tables without a check, so they rely on this one.
    std::string bad = badIndex(read.positionIndices, v, "position");
    if (bad.empty()) bad = badIndex(read.texCoordIndices, t, "texture coordinate");
    if (!bad.empty()) {
        *fault = bad;
        return false;
    }
    *mesh = std::move(read);
    return true;
}

std::string meshFileNote(const MeshFile& mesh) {
    if (mesh.trailingBytes == 0) return {};
    char line[160];
    snprintf(line, sizeof line, "%llu bytes after the tables that V=%u F=%u T=%u give are not read",
             static_cast<unsigned long long>(mesh.trailingBytes), mesh.vertexCount, mesh.triangleCount,
             mesh.texCoordCount);
    return line;
}

bool readMeshMember(const char* path, MeshFile* mesh) {
    *mesh = MeshFile();
    MemoryFile file;
    std::string fault;
    if (!openDataFile(file, path))
        fault = "not in the data archive, or damaged";
    else if (readMeshFile(file.data(), file.size(), mesh, &fault))
        return true;
    fprintf(stderr, "%s: %s\n", path, fault.c_str());
    return false;
}

}  // namespace vantor

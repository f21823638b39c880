/*
 * Checks texture and mesh files by their bytes and hands out running numbers as names. Each load
 * counts itself, opens the file, runs the check for its type and returns the name together with a
 * fault text, or nullptr when the check found nothing.
 */
#include "scene/CheckingAssetService.h"

#include <cstring>

#include "assets/MemoryFile.h"
#include "scene/DataFileSource.h"

namespace vantor {
namespace {

// Little-endian whatever the host, and without alignment needs: bytes 1, 2, 0, 0 give 513.
uint32_t readCount(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// The caller must have proved that 4 * count bytes are there. A limit of 0 refuses every index, a
// count of 0 passes.
bool indicesInside(const unsigned char* indices, uint64_t count, uint32_t limit) {
    for (uint64_t i = 0; i < count; ++i)
        if (readCount(indices + 4 * i) >= limit) return false;
    return true;
}

const char* imageFault(TextureKind kind, const MemoryFile& file) {
    const unsigned char* d = file.data();
    uint32_t n = file.size();
    if (kind == TextureKind::Tga) {
        // Header of 18 bytes; uncompressed or run-length true-colour, grey or mapped images.
        if (n < 18) return "not a TGA image";
        // Clearing bit 8 folds the run-length types onto the plain ones, so 10 is tested as 2.
        int type = d[2] & ~8;
        if (type < 1 || type > 3) return "not a TGA image";
        int depth = d[16];
        if (depth != 8 && depth != 16 && depth != 24 && depth != 32) return "unsupported image depth";
        return nullptr;
    }
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8 || d[2] != 0xFF) return "not a JPEG image";
    return nullptr;
}

}  // namespace

const char* meshFileFault(const unsigned char* data, uint32_t size) {
    if (size < 12) return "mesh file shorter than its counts";
    uint64_t v = readCount(data), f = readCount(data + 4), t = readCount(data + 8);
    // Three positions, one face and three texture coordinates need 12 + 36 + 60 + 24 = 132 bytes.
    // The sum is 64-bit so that huge counts cannot wrap round to the real size.
    uint64_t expected = 12 + 12 * v + 60 * f + 8 * t;
    // Must come before the index checks, which rely on it to stay inside the data.
    if (expected != size) return "mesh file size does not match its counts";
    if (!indicesInside(data + 12 + 12 * v, 3 * f, static_cast<uint32_t>(v))) return "position index outside the mesh";
    if (!indicesInside(data + 12 + 12 * v + 12 * f, 3 * f, static_cast<uint32_t>(t)))
        return "texture coordinate index outside the mesh";
    return nullptr;
}

AssetResult CheckingAssetService::loadTexture(TextureKind kind, const char* path, bool fromResource,
                                              uint16_t resourceId) {
    ++texturesLoaded_;
    MemoryFile file;
    // For a resource the size decides whether it was found; the call's own result is not used.
    bool opened = fromResource ? (file.OpenResource(resourceId), file.size() > 0) : openDataFile(file, path);
    AssetResult result;
    if (!opened) {
        result.fault = "missing file";
        return result;
    }
    result.fault = imageFault(kind, file);
    // A faulty texture uses up no number, unlike a faulty mesh.
    if (result.fault == nullptr) result.name = nextName_++;
    return result;
}

AssetResult CheckingAssetService::loadGeometry(const char* path) {
    ++geometriesLoaded_;
    MemoryFile file;
    AssetResult result;
    result.name = nextName_++;  // a missing or damaged mesh still gives a (drawing-nothing) list
    if (!openDataFile(file, path))
        result.fault = "missing file";
    else
        result.fault = meshFileFault(file.data(), file.size());
    return result;
}

}  // namespace vantor

/*
 * Runs the decoders over the data files, drops what they produce and answers with a number in
 * place of a GL name. Textures and meshes draw on one counter, so a texture and a mesh do not
 * share a name. A texture gets its number only after it decodes, while a mesh gets one whatever
 * happens.
 */
#include "assets/CheckingAssetService.h"

#include <string>

#include "assets/DataFileSource.h"
#include "assets/LoadJpeg.h"
#include "assets/LoadTga.h"
#include "assets/MemoryFile.h"
#include "assets/MeshFile.h"

namespace vantor {

AssetResult CheckingAssetService::loadTexture(TextureKind kind, const char* path, bool fromResource,
                                              uint16_t resourceId) {
    ++texturesLoaded_;
    MemoryFile file;
    // A resource that comes back with no bytes counts as missing.
    bool opened = fromResource ? (file.OpenResource(resourceId), file.size() > 0) : openDataFile(file, path);
    AssetResult result;
    if (!opened) {
        result.fault = "missing file";
        return result;
    }
    bool decoded;
    if (kind == TextureKind::Tga) {
        TgaImage image;
        decoded = decodeTga(file, &image);
    } else {
        JpegImage image;
        decoded = decodeJpeg(file.data(), file.size(), &image);
    }
    if (!decoded) {
        result.fault = kind == TextureKind::Tga ? "not a TGA image that can be decoded" : "not a JPEG image that can be decoded";
        return result;
    }
    result.name = nextName_++;
    return result;
}

AssetResult CheckingAssetService::loadGeometry(const char* path) {
    ++geometriesLoaded_;
    MemoryFile file;
    AssetResult result;
    result.name = nextName_++;  // a missing or damaged mesh still gives a (drawing-nothing) list
    if (!openDataFile(file, path)) {
        result.fault = "missing file";
        return result;
    }
    MeshFile mesh;
    // The fault and the note point into this object's strings, so a caller must use or copy them
    // before the next loadGeometry call.
    if (!readMeshFile(file.data(), file.size(), &mesh, &lastMeshFault_)) result.fault = lastMeshFault_.c_str();
    lastMeshNote_ = meshFileNote(mesh);
    if (!lastMeshNote_.empty()) result.note = lastMeshNote_.c_str();
    return result;
}

}  // namespace vantor

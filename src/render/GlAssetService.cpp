/*
 * Loads textures and geometry into GL objects and keeps the name of each one made, until
 * takeNamesMade hands the list over for a later release. Between beginDataSet and endDataSet,
 * pictures may be decoded ahead on worker threads.
 */
#include "render/GlAssetService.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "assets/DataFileSource.h"
#include "assets/ImagePrefetch.h"
#include "assets/MeshGeometry.h"
#include "assets/TextureLoading.h"
#include "assets/Textures.h"

namespace vantor {
namespace {

// A positive setting is taken as it is. Otherwise one core is left free, within 1 to 8 workers: 16
// cores give 8, and an unknown count, reported as 0, gives 1.
int decodeWorkers() {
    if (textureLoading.workerThreads > 0) return textureLoading.workerThreads;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 8);
}

}  // namespace

void GlAssetService::beginDataSet() {
    // The pictures decoded ahead are the archive's; a folder or other source is read as it is named.
    if (!textureLoading.decodeAhead || dataFileSourceInstalled()) return;
    textureLoading.prefetch = std::make_unique<ImagePrefetch>(ImagePrefetch::jpegMembers(), decodeWorkers());
}

void GlAssetService::endDataSet() { textureLoading.prefetch.reset(); }

GlAssetService::~GlAssetService() { endDataSet(); }

AssetResult GlAssetService::loadTexture(TextureKind kind, const char* path, bool fromResource, uint16_t resourceId) {
    AssetResult result;
    switch (kind) {
        case TextureKind::Plain: result.name = vantor::loadTexture(path, fromResource, resourceId); break;
        case TextureKind::Detail: result.name = loadDetailTexture(path); break;
        case TextureKind::Tga: result.name = LoadTgaTexture(path, resourceId); break;
        case TextureKind::Lens: result.name = loadLensTexture(path); break;
    }
    // Name 0 means failure and is not recorded, so the list holds only real textures.
    if (result.name == 0) result.fault = "image missing or not decodable";
    else made_.textures.push_back(result.name);
    return result;
}

AssetResult GlAssetService::loadGeometry(const char* path) {
    AssetResult result;
    result.fault = geometry_.Load(path);
    result.name = geometry_.list;
    // The note points into geometry_, so the caller must use or copy it before the next load.
    if (!geometry_.note.empty()) result.note = geometry_.note.c_str();
    if (result.name != 0) made_.lists.push_back(result.name);
    return result;
}

// Leaves an empty list behind, so no name is handed out twice.
AssetNames GlAssetService::takeNamesMade() { return std::exchange(made_, AssetNames{}); }

void GlAssetService::release(const AssetNames& names) {
    if (!names.textures.empty()) glDeleteTextures(static_cast<GLsizei>(names.textures.size()), names.textures.data());
    // Lists go one by one because their names need not be consecutive.
    for (unsigned list : names.lists) glDeleteLists(list, 1);
}

}  // namespace vantor

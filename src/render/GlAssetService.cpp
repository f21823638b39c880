#include "render/GlAssetService.h"

#include <algorithm>

#include "assets/ImagePrefetch.h"
#include "assets/MemberPath.h"
#include "assets/MeshGeometry.h"
#include "assets/TextureLoading.h"
#include "assets/Textures.h"
#include "platform/UsableCores.h"

namespace vantor {
namespace {

int decodeWorkers() {
    if (textureLoading.workerThreads > 0) return textureLoading.workerThreads;
    // Workers beyond the cores left over would take turns with the thread that uploads.
    return std::clamp(platform::usableCores() - 1, 1, 8);
}

std::string textureKey(TextureKind kind, const char* path, bool fromResource, uint16_t resourceId) {
    const std::string kindTag(1, static_cast<char>('0' + static_cast<int>(kind)));
    // A folded path holds no '\\', so a resource's key is never a member's.
    return fromResource ? kindTag + "\\" + std::to_string(resourceId) : kindTag + foldedMemberPath(path);
}

std::string geometryKey(const char* path) { return (meshesFeedBothUnits() ? "2" : "1") + foldedMemberPath(path); }

// The result kept for `key`, made by `load` the first time; every time when not sharing.
template <typename Load>
AssetResult shared(bool share, std::unordered_map<std::string, GlAssetService::Made>& made, std::string key,
                   Load load) {
    if (!share) return load();
    auto found = made.find(key);
    if (found == made.end()) {
        const AssetResult result = load();
        found = made.emplace(std::move(key), GlAssetService::Made{result.name, result.fault != nullptr,
                                                                   result.fault != nullptr ? result.fault : ""})
                    .first;
    }
    const GlAssetService::Made& m = found->second;
    return AssetResult{m.name, m.faulty ? m.fault.c_str() : nullptr};
}

}  // namespace

void GlAssetService::beginDataSet() {
    // Only the lines of one data set share: files may change between loads.
    textures_.clear();
    geometry_.clear();
    sharing_ = textureLoading.shareObjects;
    if (!textureLoading.decodeAhead) return;
    textureLoading.prefetch = std::make_unique<ImagePrefetch>(ImagePrefetch::jpegMembers(), decodeWorkers());
}

void GlAssetService::endDataSet() {
    textureLoading.prefetch.reset();
    sharing_ = false;
    textures_.clear();
    geometry_.clear();
}

GlAssetService::~GlAssetService() { endDataSet(); }

AssetResult GlAssetService::loadTexture(TextureKind kind, const char* path, bool fromResource, uint16_t resourceId) {
    return shared(sharing_, textures_, textureKey(kind, path, fromResource, resourceId), [&] {
        AssetResult result;
        switch (kind) {
            case TextureKind::Plain: result.name = vantor::loadTexture(path, fromResource, resourceId); break;
            case TextureKind::Detail: result.name = loadDetailTexture(path); break;
            case TextureKind::Tga: result.name = LoadTgaTexture(path, resourceId); break;
            case TextureKind::Lens: result.name = loadLensTexture(path); break;
        }
        if (result.name == 0) result.fault = "image missing or not decodable";
        return result;
    });
}

AssetResult GlAssetService::loadGeometry(const char* path) {
    return shared(sharing_, geometry_, geometryKey(path), [&] {
        MeshGeometry geometry;
        AssetResult result;
        result.fault = geometry.Load(path);
        result.name = geometry.list;
        return result;
    });
}

}  // namespace vantor

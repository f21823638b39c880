#include "assets/GlAssetService.h"

#include <algorithm>
#include <utility>

#include "assets/DataFileSource.h"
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
    // A folded path holds no backslash, so a resource's key is never a member's.
    return fromResource ? kindTag + "\\" + std::to_string(resourceId) : kindTag + foldedMemberPath(path);
}

std::string geometryKey(bool bothUnits, const char* path) { return (bothUnits ? "2" : "1") + foldedMemberPath(path); }

// The result kept for `key`, made by `load` the first time; every time when not sharing.
template <typename Load>
AssetResult shared(bool share, std::unordered_map<std::string, GlAssetService::Made>& made, std::string key,
                   Load load) {
    if (!share) return load();
    auto found = made.find(key);
    if (found == made.end()) {
        const AssetResult r = load();
        GlAssetService::Made m{r.name, r.fault != nullptr, r.fault != nullptr ? r.fault : "", r.note != nullptr,
                               r.note != nullptr ? r.note : ""};
        found = made.emplace(std::move(key), std::move(m)).first;
    }
    const GlAssetService::Made& m = found->second;
    return AssetResult{m.name, m.faulty ? m.fault.c_str() : nullptr, m.noted ? m.note.c_str() : nullptr};
}

}  // namespace

void GlAssetService::beginDataSet() {
    // Only the lines of one data set share: files may change between loads.
    sharedTextures_.clear();
    sharedLists_.clear();
    sharing_ = textureLoading.shareObjects;
    // The pictures decoded ahead are the archive's; a folder or other source is read as it is named.
    if (!textureLoading.decodeAhead || dataFileSourceInstalled()) return;
    textureLoading.prefetch = std::make_unique<ImagePrefetch>(ImagePrefetch::jpegMembers(), decodeWorkers());
}

void GlAssetService::endDataSet() {
    textureLoading.prefetch.reset();
    sharing_ = false;
    sharedTextures_.clear();
    sharedLists_.clear();
}

GlAssetService::~GlAssetService() { endDataSet(); }

AssetResult GlAssetService::loadTexture(TextureKind kind, const char* path, bool fromResource, uint16_t resourceId) {
    return shared(sharing_, sharedTextures_, textureKey(kind, path, fromResource, resourceId), [&] {
        AssetResult result;
        switch (kind) {
            case TextureKind::Plain: result.name = vantor::loadTexture(path, fromResource, resourceId); break;
            case TextureKind::Detail: result.name = loadDetailTexture(path); break;
            case TextureKind::Tga: result.name = LoadTgaTexture(path, resourceId); break;
            case TextureKind::Lens: result.name = loadLensTexture(path); break;
        }
        if (result.name == 0) result.fault = "image missing or not decodable";
        else made_.textures.push_back(result.name);
        return result;
    });
}

AssetResult GlAssetService::loadGeometry(const char* path) {
    const bool bothUnits = meshesFeedBothUnits(multiTexture_);
    return shared(sharing_, sharedLists_, geometryKey(bothUnits, path), [&] {
        AssetResult result;
        result.fault = geometry_.Load(path, bothUnits);
        result.name = geometry_.list;
        result.reach = geometry_.reach;
        if (!geometry_.note.empty()) result.note = geometry_.note.c_str();
        if (result.name != 0) made_.lists.push_back(result.name);
        return result;
    });
}

AssetNames GlAssetService::takeNamesMade() { return std::exchange(made_, AssetNames{}); }

void GlAssetService::release(const AssetNames& names) {
    if (!names.textures.empty()) glDeleteTextures(static_cast<GLsizei>(names.textures.size()), names.textures.data());
    for (unsigned list : names.lists) glDeleteLists(list, 1);
}

}  // namespace vantor

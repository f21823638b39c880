#include "render/GlAssetService.h"

#include "assets/MeshGeometry.h"
#include "assets/Textures.h"

namespace vantor {

AssetResult GlAssetService::loadTexture(TextureKind kind, const char* path, bool fromResource, uint16_t resourceId) {
    AssetResult result;
    switch (kind) {
        case TextureKind::Plain: result.name = vantor::loadTexture(path, fromResource, resourceId); break;
        case TextureKind::Detail: result.name = loadDetailTexture(path); break;
        case TextureKind::Tga: result.name = LoadTgaTexture(path, resourceId); break;
        case TextureKind::Lens: result.name = loadLensTexture(path); break;
    }
    if (result.name == 0) result.fault = "image missing or not decodable";
    return result;
}

AssetResult GlAssetService::loadGeometry(const char* path) {
    MeshGeometry geometry;
    AssetResult result;
    result.fault = geometry.Load(path);
    result.name = geometry.list;
    return result;
}

}  // namespace vantor

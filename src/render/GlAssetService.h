#pragma once
// The asset service with a GL context current: texture lines become texture objects and geometry
// lines display lists. The show and the still renders load their object files through it.
#include "assets/MeshGeometry.h"
#include "scene/AssetService.h"

namespace vantor {

class GlAssetService : public AssetService {
public:
    AssetResult loadTexture(TextureKind kind, const char* path, bool fromResource = false,
                            uint16_t resourceId = 0) override;
    AssetResult loadGeometry(const char* path) override;
    // With textureLoading.decodeAhead: the archive's pictures decoded on workers until the data set is in.
    void beginDataSet() override;
    void endDataSet() override;
    AssetNames takeNamesMade() override;
    void release(const AssetNames& names) override;
    ~GlAssetService() override;

private:
    MeshGeometry geometry_;  // its fault and note live until the next load
    AssetNames made_;
};

}  // namespace vantor

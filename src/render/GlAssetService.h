#pragma once
// The asset service with a GL context current: texture lines become texture objects and geometry
// lines display lists. The show and the still renders load their object files through it.
#include <string>
#include <unordered_map>

#include "scene/AssetService.h"

namespace vantor {

// With textureLoading.shareObjects, a line of a data set (between beginDataSet and endDataSet) that
// names a picture or mesh file loaded before in it (same kind, same multitexture state) gets the name
// made then: nothing is decoded, uploaded or compiled twice.
class GlAssetService : public AssetService {
public:
    AssetResult loadTexture(TextureKind kind, const char* path, bool fromResource = false,
                            uint16_t resourceId = 0) override;
    AssetResult loadGeometry(const char* path) override;
    // With textureLoading.decodeAhead: the archive's pictures decoded on workers until the data set is in.
    void beginDataSet() override;
    void endDataSet() override;
    ~GlAssetService() override;

    // A load's result, its fault text kept with it.
    struct Made {
        unsigned name = 0;
        bool faulty = false;
        std::string fault;
    };

private:
    bool sharing_ = false;
    std::unordered_map<std::string, Made> textures_;  // by kind and member or resource
    std::unordered_map<std::string, Made> geometry_;  // by member and multitexture state
};

}  // namespace vantor

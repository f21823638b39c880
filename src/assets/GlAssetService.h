#pragma once
// The asset service with a GL context current: texture lines become texture objects and geometry
// lines display lists. The show and the still renders load their object files through it.
#include <string>
#include <unordered_map>

#include "assets/AssetService.h"
#include "assets/MeshGeometry.h"

namespace vantor {

// With textureLoading.shareObjects, a line of a data set (between beginDataSet and endDataSet) that
// names a picture or mesh file loaded before in it (same kind, same multitexture state) gets the name
// made then: nothing is decoded, uploaded or compiled twice.
class GlAssetService : public AssetService {
public:
    // multiTexture: where the show keeps whether it draws with the second texture unit, read at each
    // mesh load (the settings record's MultiTexture, set when the GL is set up).
    explicit GlAssetService(const bool& multiTexture) : multiTexture_(multiTexture) {}
    AssetResult loadTexture(TextureKind kind, const char* path, bool fromResource = false,
                            uint16_t resourceId = 0) override;
    AssetResult loadGeometry(const char* path) override;
    // With textureLoading.decodeAhead: the archive's pictures decoded on workers until the data set is in.
    void beginDataSet() override;
    void endDataSet() override;
    AssetNames takeNamesMade() override;
    void release(const AssetNames& names) override;
    ~GlAssetService() override;

    // A load's result, its texts kept with it.
    struct Made {
        unsigned name = 0;
        bool faulty = false;
        std::string fault;
        bool noted = false;
        std::string note;
    };

private:
    const bool& multiTexture_;
    MeshGeometry geometry_;  // its fault and note live until the next load
    AssetNames made_;        // each name once, however many lines share it
    bool sharing_ = false;
    std::unordered_map<std::string, Made> sharedTextures_;  // by kind and member or resource
    std::unordered_map<std::string, Made> sharedLists_;     // by member and multitexture state
};

}  // namespace vantor

#pragma once
// The asset service without a GL context: every image is decoded and every mesh validated, nothing is
// uploaded, and each load answers with a fresh stand-in name. trace, check and the tests use it.
#include <string>

#include "assets/AssetService.h"

namespace vantor {

class CheckingAssetService : public AssetService {
public:
    AssetResult loadTexture(TextureKind kind, const char* path, bool fromResource = false,
                            uint16_t resourceId = 0) override;
    AssetResult loadGeometry(const char* path) override;

    unsigned texturesLoaded() const { return texturesLoaded_; }
    unsigned geometriesLoaded() const { return geometriesLoaded_; }

private:
    unsigned nextName_ = 1;
    unsigned texturesLoaded_ = 0;
    unsigned geometriesLoaded_ = 0;
    std::string lastMeshFault_;
    std::string lastMeshNote_;
};

}  // namespace vantor

#pragma once
// The one process-wide settings record, and the copy that Restore Defaults goes back to.
#include <cstdint>

namespace vantor {

struct Settings {
    bool EnableMusic = false;
    bool ShowClock = false;
    bool ShowFlame = false;
    bool ShowFPS = false;
    bool VSync = false;
    bool UseDesktop = false;
    bool Galaxy = false;
    bool MouseExit = false;
    bool DefGamma = false;
    bool WideScreen = false;
    bool MultiTexture = false;
    bool Hrs12 = false;
    int32_t ViewPortBottom = 0;
    int32_t ViewPortTop = 0;
    int32_t ViewPortHeight = 0;
    uint32_t Volume = 0;
    uint32_t Gamma = 0;
    uint32_t TimeScale = 0;
    uint32_t Width = 0;
    uint32_t Height = 0;
    uint32_t Depth = 0;

    // Half-extents of the main view at its near plane, derived at start-up beside the viewport rows.
    float FrustumX = 1.3333334f;
    float FrustumY = 1.0f;
};

extern Settings settings;
extern Settings defaultSettings;

}  // namespace vantor

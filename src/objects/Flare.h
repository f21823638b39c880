#pragma once
// A flare: the glare of a bright source drawn over the picture in window pixels, fading with the result
// of a depth test at the source's pixel, with an optional row of ten lens ghosts.
#include <memory>

#include "objects/ParentFrame.h"
#include "scene/ObjectFileLoader.h"
#include "scene/SceneObject.h"

namespace vantor {

class Flare : public SceneObject {
public:
    static std::unique_ptr<SceneObject> parseBlock(ObjectFileLoader& loader);

    void Draw(const Camera& camera) override;
    // Fades towards the last occlusion result, spins, and runs the flicker clock.
    void Update(double elapsedSeconds) override;
    // The place of a frame not drawn; its occlusion result stays unknown.
    void SkipDraw(const Camera& camera) override;
    // Lit, drawn as if faded in, so the glare and the ghosts are drawn too; the fade and the last depth
    // test's result are kept.
    void DrawWarmUp(const Camera& camera, bool flaresLit) override;
    bool depthReadPixel(const Camera& camera, int* x, int* y) override;
    // After frames not drawn the fade is known again once it has faded fully in or out with the sources
    // seen, from the highest and the lowest it may have been. A flare on a hidden parent draws nothing.
    bool nextDrawExact() const override { return fadeKnown || parentHidden(parent); }
    // True while a flickering flare is in the dark part of its cycle.
    bool inFlickerDark() const { return hasFlicker && flickerTime < flickerDark; }

    float size = 10.0f;  // pixels; file values are scaled by Width / 800
    float xy = 1.0f;
    float intensity = 0.0f;
    float fadeIn = 6.0f;   // per second
    float fadeOut = 6.0f;  // per second
    float fov = 0.1f;
    float spinAngle = 0.0f;
    float spinSpeed = 24.0f;  // degrees per second
    bool env = false;
    Vec3 offset{0.0f, 0.0f, 0.0f};
    SceneObject* parent = nullptr;
    bool hasFocus = false;
    float focus = 0.0f;
    bool hasFlicker = false;
    float flicker = 0.0f;  // seconds
    bool hasOrientPoint = false;
    Vec3 orientPoint{0.0f, 0.0f, 0.0f};
    bool lensEffect = false;
    float lensSize = 5.0f;  // pixels
    unsigned lensTextures[3] = {0, 0, 0};
    bool sourceVisible = false;
    float flickerTime = 0.0f;  // 6 units per second
    float flickerDark = 0.0f;
    float flickerEnd = 0.0f;
    bool visibilityKnown = true;  // false after a frame not drawn, until the next depth read
    bool fadeKnown = true;
    float lowestIntensity = 0.0f;  // while the fade is not known, the range it lies in
    float highestIntensity = 0.0f;

private:
    // The source's window point this frame (x, y, depth to beat) and its direction from the camera;
    // false when it does not project.
    struct SourcePoint {
        double x, y, z;
        Vec3 direction;
    };
    bool projectSource(const Camera& camera, SourcePoint* point);
    // Where the frame puts a source beside the camera or on a parent.
    void place(const Camera& camera);
};

}  // namespace vantor

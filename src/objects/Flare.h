#pragma once
// A flare: the glare of a bright source drawn over the picture in window pixels, fading with the result
// of a depth test at the source's pixel, with an optional row of ten lens ghosts.
#include <memory>

#include "scene/ObjectFileLoader.h"
#include "scene/SceneObject.h"

namespace vantor {

class Flare : public SceneObject {
public:
    static std::unique_ptr<SceneObject> parseBlock(ObjectFileLoader& loader);

    void Draw(const Camera& camera) override;
    // Fades towards the last occlusion result, spins, and runs the flicker clock.
    void Update(double elapsedSeconds) override;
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
};

}  // namespace vantor

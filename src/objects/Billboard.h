#pragma once
// A billboard: a textured quad drawn additively, facing the camera unless "orient off", spinning in its
// own plane, placed at a world position, beside the camera ("env") or on a parent; it may blink.
#include <memory>

#include "scene/ObjectFileLoader.h"
#include "scene/SceneObject.h"

namespace vantor {

class Billboard : public SceneObject {
public:
    static std::unique_ptr<SceneObject> parseBlock(ObjectFileLoader& loader);

    Billboard();
    void Draw(const Camera& camera) override;
    // The place and the flicker's random draw of a frame not drawn.
    void SkipDraw(const Camera& camera) override;
    // Keeps the quad's axes as well as its place.
    void DrawWarmUp(const Camera& camera, bool flaresLit) override;
    // Advances the spin (kept within 0..360) and the blink clock.
    void Update(double elapsedSeconds) override;
    // True while a blinking billboard is in the dark part of its period.
    bool inDarkPhase() const { return flash && flashTime < flashDark; }

    float size = 5.0f;
    float xy = 1.0f;
    float alpha = 1.0f;
    Vec3 color{1.0f, 1.0f, 1.0f};
    float fov = 0.1f;
    float spinAngle = 0.0f;
    float spinSpeed;  // degrees per second; random in [-60, 60] until a "rotation" line
    Vec3 quadUp{0.0f, 1.0f, 0.0f};
    Vec3 quadRight{1.0f, 0.0f, 0.0f};
    bool fixedOrientation = false;
    bool env = false;
    Vec3 offset{0.0f, 0.0f, 0.0f};
    SceneObject* parent = nullptr;
    bool flash = false;
    float flashTime = 0.0f;
    float flashDark = 0.0f;
    float flashLit = 0.0f;

private:
    // Where the frame puts a billboard beside the camera or on a parent.
    void place(const Camera& camera);
};

}  // namespace vantor

#pragma once
// A sphere: a planet, a glow or atmosphere layer, or (with "env") a backdrop centred on the camera.
// It draws one of the two shared meshes, scaled by its radius.
#include <memory>

#include "scene/ObjectFileLoader.h"
#include "scene/SceneObject.h"

namespace vantor {

class Sphere : public SceneObject {
public:
    static std::unique_ptr<SceneObject> parseBlock(ObjectFileLoader& loader);

    void Draw(const Camera& camera) override;
    // A backdrop's Draw leaves it at the camera.
    void SkipDraw(const Camera& camera) override;
    // The spin advances by spinSpeed degrees per frame, whatever the elapsed time.
    void Update(double elapsedSeconds) override;

    float radius = 5.0f;
    float alpha = 1.0f;
    float fov = 1.0f;
    float tiling = 1.0f;
    bool env = false;
    bool light = false;
    Vec3 spinAxis{0.0f, 1.0f, 0.0f};
    float spinAngle = 0.0f;
    float spinSpeed = 0.2f;
    Vec3 orientAxis{1.0f, 0.0f, 0.0f};
    float orientAngle = 120.0f;
    unsigned geometryList = 0;
};

}  // namespace vantor

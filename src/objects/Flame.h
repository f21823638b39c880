#pragma once
// An engine flame: a trail of 30 camera-facing quads streaming back from a nozzle on its parent,
// shrinking and shading from one colour to another. It has no motion of its own.
#include <memory>

#include "scene/ObjectFileLoader.h"
#include "scene/SceneObject.h"

namespace vantor {

class Flame : public SceneObject {
public:
    static std::unique_ptr<SceneObject> parseBlock(ObjectFileLoader& loader);

    void Draw(const Camera& camera) override;
    // The random draws of a frame's quads, for a frame not drawn.
    void SkipDraw(const Camera& camera) override;
    void Update(double) override {}

    SceneObject* parent = nullptr;
    Vec3 orient{0.0f, 0.0f, 0.0f};  // nozzle: x along the parent's right, y along look x right, z along look
    float offset = 0.2f;
    float size = 0.8f;
    Vec3 colorFrom{1.0f, 1.0f, 0.0f};
    Vec3 colorTo{0.0f, 0.0f, 1.0f};
};

}  // namespace vantor

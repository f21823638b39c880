#pragma once
// One placement of a shared mesh (ship, station, asteroid, planet) with its own position, axes, scale
// and two-layer material. Dynamic instances fly along the tracks that scene files give them.
#include <memory>

#include "math/Quat.h"
#include "scene/ObjectFileLoader.h"
#include "scene/SceneObject.h"

namespace vantor {

class MeshInstance : public SceneObject {
public:
    static std::unique_ptr<SceneObject> parseBlock(ObjectFileLoader& loader);

    MeshInstance();
    void Draw(const Camera& camera) override;
    // Drawn out of view as well: the driver builds its programs only for what is sent.
    void DrawWarmUp(const Camera& camera, bool flaresLit) override;
    // Follows the keyframe track at the scene clock; the elapsed time is not used.
    void Update(double elapsedSeconds) override;

    Vec3 orientAxis{0.0f, 1.0f, 0.0f};
    float orientAngle = 0.0f;
    float scale = 1.0f;
    float tiling = 4.0f;
    unsigned geometryList = 0;
    float geometryReach = -1.0f;  // the list's farthest vertex from the model's origin; negative: not known
    bool metal = false;
    bool chrome = true;
    bool light = false;
    Quat orientation{0.0f, 0.0f, 0.0f, 1.0f};  // from the track, once it has been evaluated

private:
    // outOfViewSent: the list is called even when the instance lies wholly outside the view.
    void draw(const Camera& camera, bool outOfViewSent);
};

}  // namespace vantor

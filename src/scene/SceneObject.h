#pragma once
// The common base of everything the show draws. Objects are made once while their object file is read
// and live until the process ends; the lists that show them do not own them.
#include "math/Vec3.h"
#include "scene/Camera.h"
#include "scene/KeyframeTrack.h"

namespace vantor {

class SceneObject {
public:
    static constexpr size_t kNameCapacity = 15;  // 14 characters and the terminator

    virtual ~SceneObject() = default;
    virtual void Draw(const Camera& camera) = 0;
    virtual void Update(double elapsedSeconds) = 0;

    Vec3 position{0.0f, 0.0f, 0.0f};
    Vec3 look{0.0f, 0.0f, 0.0f};
    Vec3 right{0.0f, 0.0f, 0.0f};
    KeyframeTrack keyframes;
    unsigned texture = 0;
    unsigned detailTexture = 0;
    char name[kNameCapacity] = {};
    bool hasTexture = false;
    bool hasDetailTexture = false;
    bool active = true;
};

}  // namespace vantor

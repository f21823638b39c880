#pragma once
// What every object's Draw reads of the viewer. The scene director is the one camera of the show; tests
// and still renders may fill one of their own.
#include "math/Vec3.h"

namespace vantor {

struct Camera {
    Vec3 eyePoint{0.0f, 0.0f, 0.0f};        // the look-at eye of the frame
    Vec3 position{0.0f, 0.0f, 0.0f};        // where the camera is on its flight
    Vec3 viewDirection{0.0f, 0.0f, -1.0f};  // the frame looks from eyePoint towards eyePoint + viewDirection
    Vec3 upVector{0.0f, 1.0f, 0.0f};
    bool fogEnabled = false;                // meshes are drawn with GL fog
};

}  // namespace vantor

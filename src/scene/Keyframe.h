#pragma once
// One key of a flight: when it is reached, where, and how the flyer is turned.
#include "math/Quat.h"
#include "math/Vec3.h"

namespace vantor {

struct Keyframe {
    float time = 0.0f;  // a key without a "time" line is at 0 (and reported)
    bool freeze = false;
    Vec3 position{0.0f, 0.0f, 0.0f};
    Vec3 gradient{0.0f, 0.0f, 0.0f};
    Quat orientation{0.0f, 0.0f, 0.0f, 0.0f};
    Quat inControl{0.0f, 1.0f, 0.0f, 1.0f};
    Quat outControl{0.0f, 1.0f, 0.0f, 1.0f};
};

}  // namespace vantor

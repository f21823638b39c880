#pragma once
// The camera an author flies through a world: a position and a unit quaternion in the keyframes' own
// convention (local +X forward, +Y to the left, +Z up), moved along and turned about its own axes.
#include "math/Quat.h"
#include "math/Vec3.h"

namespace vantor {

// What the flyer asks for over one frame: each axis from -1 to 1, turns in degrees.
struct FreeCameraControls {
    float forward = 0.0f;  // + ahead, - back
    float right = 0.0f;    // + to the right, - to the left
    float rise = 0.0f;     // + up, - down
    float yawDegrees = 0.0f;    // + to the right
    float pitchDegrees = 0.0f;  // + nose up
    float rollDegrees = 0.0f;   // + right wing down
};

class FreeCamera {
public:
    static constexpr int kSpeedSteps = 8;
    static constexpr int kStartSpeedStep = 4;

    // World units per second at the current speed step: 5, 20, 80 ... 81920.
    float speed() const;
    int speedStep() const { return speedStep_; }
    // One step faster (+1) or slower (-1), kept within the steps.
    void changeSpeed(int steps);

    // The turns first, then the move along the turned axes for `seconds` at the current speed.
    void fly(const FreeCameraControls& controls, double seconds);
    // Takes a pose as it is (a keyframe's, a director's), normalising the quaternion.
    void place(const Vec3& at, const Quat& turned);
    // Stands `distance` from `target`, looking at it from where the camera is now (from behind along
    // the current view when the camera is at the target itself).
    void approach(const Vec3& target, float distance);

    Vec3 forward() const;  // R*(1,0,0), the view direction
    Vec3 left() const;     // R*(0,1,0)
    Vec3 up() const;       // R*(0,0,1)

    Vec3 position{0.0f, 0.0f, 0.0f};
    Quat orientation{0.0f, 0.0f, 0.0f, 1.0f};

private:
    int speedStep_ = kStartSpeedStep;
};

// The Hamilton product: turning by a, then by b about a's turned axes.
Quat multiply(const Quat& a, const Quat& b);
// The turn by `degrees` about the unit `axis`.
Quat axisAngle(const Vec3& axis, float degrees);
// The quaternion divided by its length; the identity for a zero one.
Quat unitQuat(const Quat& q);
// The turn whose forward axis is `forward` and whose up axis lies towards `upHint` (both non-zero and
// not parallel).
Quat lookRotation(const Vec3& forward, const Vec3& upHint);

}  // namespace vantor

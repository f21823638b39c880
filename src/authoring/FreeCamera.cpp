/*
 * Keeps a flown pose as a position and a unit quaternion, and works out the camera's axes from the
 * quaternion's matrix on each request. The methods here that set the orientation all end in
 * unitQuat, since toMatrix gives a pure rotation only for unit length and repeated products would
 * drift from it. Flying multiplies small turns onto the current orientation; approaching replaces
 * it through lookRotation.
 */
#include "authoring/FreeCamera.h"

#include <cmath>

#include "math/Mat4.h"

namespace vantor {

Quat multiply(const Quat& a, const Quat& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quat axisAngle(const Vec3& axis, float degrees) {
    const double half = degrees * 3.14159265358979323846 / 360.0;  // half the angle, in radians
    const float s = static_cast<float>(std::sin(half));
    return {axis.x * s, axis.y * s, axis.z * s, static_cast<float>(std::cos(half))};
}

Quat unitQuat(const Quat& q) {
    const double n = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z + double(q.w) * q.w);
    if (n == 0.0) return {0.0f, 0.0f, 0.0f, 1.0f};
    return {static_cast<float>(q.x / n), static_cast<float>(q.y / n), static_cast<float>(q.z / n),
            static_cast<float>(q.w / n)};
}

Quat lookRotation(const Vec3& forward, const Vec3& upHint) {
    const Vec3 x = normalized(forward);
    // The cross product is shorter than one unless upHint is perpendicular to x, so it is
    // normalised; z needs no such step, being the product of two perpendicular unit vectors.
    const Vec3 y = normalized(cross(upHint, x));  // left
    const Vec3 z = cross(x, y);
    // The columns of R are x, y, z; the quaternion of R, from its largest diagonal term for precision.
    const float trace = x.x + y.y + z.z;
    Quat q;
    // The identity has trace 3, giving s = 4 and w = 1. A half turn about z has trace -1 and w =
    // 0, which this branch would divide by; it reaches the last branch instead, where s = 4 and z
    // = 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, 0.25f * s};
    } else if (x.x > y.y && x.x > z.z) {
        const float s = std::sqrt(1.0f + x.x - y.y - z.z) * 2.0f;
        q = {0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
    } else if (y.y > z.z) {
        const float s = std::sqrt(1.0f + y.y - x.x - z.z) * 2.0f;
        q = {(y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s, (z.x - x.z) / s};
    } else {
        const float s = std::sqrt(1.0f + z.z - x.x - y.y) * 2.0f;
        q = {(z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s, (x.y - y.x) / s};
    }
    return unitQuat(q);
}

// The starting step 4 gives 5 * 256 = 1280 units per second.
float FreeCamera::speed() const { return 5.0f * std::pow(4.0f, static_cast<float>(speedStep_)); }

void FreeCamera::changeSpeed(int steps) {
    speedStep_ += steps;
    if (speedStep_ < 0) speedStep_ = 0;
    if (speedStep_ >= kSpeedSteps) speedStep_ = kSpeedSteps - 1;
}

Vec3 FreeCamera::forward() const {
    const Mat4 m = toMatrix(orientation);
    return {m.m[0], m.m[4], m.m[8]};
}

Vec3 FreeCamera::left() const {
    const Mat4 m = toMatrix(orientation);
    return {m.m[1], m.m[5], m.m[9]};
}

Vec3 FreeCamera::up() const {
    const Mat4 m = toMatrix(orientation);
    return {m.m[2], m.m[6], m.m[10]};
}

void FreeCamera::fly(const FreeCameraControls& controls, double seconds) {
    // Turns about the camera's own axes: up (yaw), left (pitch), forward (roll).
    Quat turn = axisAngle({0.0f, 0.0f, 1.0f}, -controls.yawDegrees);
    // A positive angle about left tips the nose down, and one about up swings it left, so pitch
    // and yaw are negated while roll is not.
    turn = multiply(turn, axisAngle({0.0f, 1.0f, 0.0f}, -controls.pitchDegrees));
    turn = multiply(turn, axisAngle({1.0f, 0.0f, 0.0f}, controls.rollDegrees));
    // The turn stands on the right of the product, which makes it act about the camera's axes and
    // not the world's.
    orientation = unitQuat(multiply(orientation, turn));
    const float step = static_cast<float>(speed() * seconds);
    // The three inputs are summed unscaled, so full ahead plus full right covers about 1.41 steps.
    position += (forward() * controls.forward - left() * controls.right + up() * controls.rise) * step;
}

void FreeCamera::place(const Vec3& at, const Quat& turned) {
    position = at;
    orientation = unitQuat(turned);
}

void FreeCamera::approach(const Vec3& target, float distance) {
    Vec3 towards = target - position;
    // At the target itself there is no direction to normalise, and dividing by the zero length
    // would spoil the pose.
    if (length(towards) <= 0.0f) towards = forward();
    towards = normalized(towards);
    Vec3 upHint = up();
    // Within about 2.6 degrees of parallel the cross product in lookRotation nearly vanishes; left
    // is perpendicular to up, so it cannot be parallel too.
    if (std::fabs(dot(upHint, towards)) > 0.999f) upHint = left();
    orientation = lookRotation(towards, upHint);
    position = target - towards * distance;
}

}  // namespace vantor

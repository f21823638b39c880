#include "math/Vec3.h"

#include <cmath>

#include "math/Random.h"

namespace vantor {

float length(const Vec3& v) {
    double squared = v.x * v.x + v.y * v.y + v.z * v.z;
    return static_cast<float>(std::sqrt(squared));
}

Vec3 normalized(const Vec3& v) { return v / length(v); }

void rotateAround(Vec3& p, const Vec3& axis, const Vec3& pivot, float angleDegrees) {
    // The matrix glRotatef builds, applied transposed: the point turns by -angle.
    Vec3 a = normalized(axis);
    double radians = angleDegrees * 3.14159265358979323846 / 180.0;
    float c = static_cast<float>(std::cos(radians));
    float s = static_cast<float>(std::sin(radians));
    float t = 1.0f - c;
    // R in rows, as glRotatef defines it.
    float r00 = a.x * a.x * t + c, r01 = a.x * a.y * t - a.z * s, r02 = a.x * a.z * t + a.y * s;
    float r10 = a.y * a.x * t + a.z * s, r11 = a.y * a.y * t + c, r12 = a.y * a.z * t - a.x * s;
    float r20 = a.z * a.x * t - a.y * s, r21 = a.z * a.y * t + a.x * s, r22 = a.z * a.z * t + c;
    Vec3 d = p - pivot;
    // Row vector d times R is R-transposed times d.
    Vec3 turned(d.x * r00 + d.y * r10 + d.z * r20, d.x * r01 + d.y * r11 + d.z * r21, d.x * r02 + d.y * r12 + d.z * r22);
    p = pivot + turned;
}

Vec3 randomDirection() {
    float x = static_cast<float>(randomInt()) / 32767.0f * 20.0f - 10.0f;
    float y = static_cast<float>(randomInt()) / 32767.0f * 20.0f - 10.0f;
    float z = static_cast<float>(randomInt()) / 32767.0f * 20.0f - 10.0f;
    return normalized(Vec3(x, y, z));
}

}  // namespace vantor

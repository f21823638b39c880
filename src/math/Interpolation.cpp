#include "math/Interpolation.h"

namespace vantor {

float hermite(float p0, float p1, float m0, float m1, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1;
    float h10 = t3 - 2 * t2 + t;
    float h01 = -2 * t3 + 3 * t2;
    float h11 = t3 - t2;
    return h00 * p0 + h10 * m0 + h01 * p1 + h11 * m1;
}

Vec3 hermite(const Vec3& p0, const Vec3& p1, const Vec3& m0, const Vec3& m1, float t) {
    return {hermite(p0.x, p1.x, m0.x, m1.x, t), hermite(p0.y, p1.y, m0.y, m1.y, t), hermite(p0.z, p1.z, m0.z, m1.z, t)};
}

float easeInOut(float t, float a, float b) {
    float s = a + b;
    if (s == 0.0f) return t;
    if (s > 1.0f) {
        a /= s;
        b /= s;
    }
    float v = 1.0f / (2.0f - a - b);
    // A missing ease-in or ease-out stretch has no piece of its own: t at or beyond that end stays on the
    // constant-speed line instead of dividing by a zero fraction.
    if (a > 0.0f && t < a) return (v / a) * t * t;
    if (b == 0.0f || t < 1.0f - b) return v * (2.0f * t - a);
    float u = 1.0f - t;
    return 1.0f - (v / b) * u * u;
}

}  // namespace vantor

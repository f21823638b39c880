/*
 * Blends rotations and converts them to matrices, working out the blend weights in double
 * precision and storing floats. bezierSlerp rests wholly on slerp, so the choice of the shorter
 * arc is made afresh at each of its steps.
 */
#include "math/Quat.h"

#include <cmath>

namespace vantor {

Quat slerp(const Quat& a, const Quat& bIn, float t) {
    Quat b = bIn;
    double d = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z +
               static_cast<double>(a.w) * b.w;
    // q and -q are the same rotation; a negative dot product means b's other sign lies nearer.
    if (d < 0.0) {
        b = Quat(-b.x, -b.y, -b.z, -b.w);
        d = -d;
    }
    double wa, wb;
    // Close to d = 1 the sine nears zero, so linear weights take over; rounding that lifts d above
    // 1 also lands there, before acos could return NaN.
    if (1.0 - d > static_cast<double>(1e-8f)) {
        double omega = std::acos(d);
        double sinOmega = std::sin(omega);
        wa = std::sin((1.0 - t) * omega) / sinOmega;
        wb = std::sin(t * omega) / sinOmega;
    } else {
        wa = 1.0 - t;
        wb = t;
    }
    return Quat(static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w));
}

Quat bezierSlerp(const Quat& q0, const Quat& q1, const Quat& c0, const Quat& c1, float t) {
    Quat a = slerp(q0, c0, t);
    Quat b = slerp(c0, c1, t);
    Quat c = slerp(c1, q1, t);
    Quat d = slerp(a, b, t);
    Quat e = slerp(b, c, t);
    return slerp(d, e, t);
}

Mat4 toMatrix(const Quat& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Mat4 m = Mat4::identity();
    m[0] = 1 - 2 * (y * y + z * z);
    m[1] = 2 * (x * y - z * w);
    m[2] = 2 * (x * z + y * w);
    m[4] = 2 * (x * y + z * w);
    m[5] = 1 - 2 * (x * x + z * z);
    m[6] = 2 * (y * z - x * w);
    m[8] = 2 * (x * z - y * w);
    m[9] = 2 * (y * z + x * w);
    m[10] = 1 - 2 * (x * x + y * y);
    return m;
}

}  // namespace vantor

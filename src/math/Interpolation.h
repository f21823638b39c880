#pragma once
// The interpolation primitives camera and object flights rest on.
#include "math/Vec3.h"

namespace vantor {

// h00*p0 + h10*m0 + h01*p1 + h11*m1; tangents are used as given, not scaled by the segment's duration.
float hermite(float p0, float p1, float m0, float m1, float t);
Vec3 hermite(const Vec3& p0, const Vec3& p1, const Vec3& m0, const Vec3& m1, float t);

// Constant acceleration over the first easeIn of 0..1, constant deceleration over the last easeOut.
float easeInOut(float t, float easeIn, float easeOut);

}  // namespace vantor

#pragma once
// A rotation quaternion, stored and written x, y, z, w with the scalar part last.
// Nothing normalises: values are used exactly as read or interpolated.
#include "math/Mat4.h"

namespace vantor {

struct Quat {
    float x, y, z, w;  // left unset by default construction; every owner initialises them

    Quat() = default;
    Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
};

// Spherical linear interpolation along the shorter arc; t may lie outside 0..1. Not normalised.
Quat slerp(const Quat& a, const Quat& b, float t);

// De Casteljau's construction on the control polygon q0, c0, c1, q1 with six slerps at t.
Quat bezierSlerp(const Quat& q0, const Quat& q1, const Quat& c0, const Quat& c1, float t);

// R's element in row r, column c at index 4r + c: read as an OpenGL matrix it is the inverse rotation.
// R*(1,0,0) = (m[0], m[4], m[8]); R*(0,1,0) = (m[1], m[5], m[9]); R*(0,0,1) = (m[2], m[6], m[10]).
Mat4 toMatrix(const Quat& q);

}  // namespace vantor

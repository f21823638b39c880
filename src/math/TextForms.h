#pragma once
// The forms "V(%f %f %f)" and "Q(%f %f %f %f)" inside keyword lines, scanned with scanf's rules:
// a scan stops at the first mismatch, and the components after it keep what the owner had.
#include "math/Quat.h"
#include "math/Vec3.h"

namespace vantor {

// Scans a Vec3 form at text; returns how many components were assigned (0 to 3).
int scanVec3(const char* text, Vec3& v);
// Scans a Quat form at text, scalar part last; returns how many components were assigned (0 to 4).
int scanQuat(const char* text, Quat& q);

// Writes "V(x y z)" / "Q(x y z w)" with %f, as the data files write them; returns the length.
int formatVec3(char* out, int capacity, const Vec3& v);
int formatQuat(char* out, int capacity, const Quat& q);

}  // namespace vantor

/*
 * Converts vectors and quaternions to and from text; %f follows the C locale's decimal separator,
 * so each function holds a CNumberFormatScope during its call.
 */
#include "math/TextForms.h"

#include <cstdio>

#include "platform/CNumberFormat.h"

namespace vantor {

int scanVec3(const char* text, Vec3& v) {
    platform::CNumberFormatScope cNumbers;
    int n = sscanf(text, "V(%f %f %f)", &v.x, &v.y, &v.z);
    // sscanf returns a negative value when the text ends before any conversion, as for an empty
    // string.
    return n < 0 ? 0 : n;
}

int scanQuat(const char* text, Quat& q) {
    platform::CNumberFormatScope cNumbers;
    int n = sscanf(text, "Q(%f %f %f %f)", &q.x, &q.y, &q.z, &q.w);
    return n < 0 ? 0 : n;
}

int formatVec3(char* out, int capacity, const Vec3& v) {
    platform::CNumberFormatScope cNumbers;
    return snprintf(out, static_cast<size_t>(capacity), "V(%f %f %f)", v.x, v.y, v.z);
}

int formatQuat(char* out, int capacity, const Quat& q) {
    platform::CNumberFormatScope cNumbers;
    return snprintf(out, static_cast<size_t>(capacity), "Q(%f %f %f %f)", q.x, q.y, q.z, q.w);
}

}  // namespace vantor

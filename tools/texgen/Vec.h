/*
 * Gives the painters one double-precision triple, used both as a direction and as a colour, with
 * the blending functions they shape falloffs with. Everything is inline and without state. The
 * colour functions do not clamp, so values above 1 pass through until the caller limits them.
 */
#pragma once
// The little vector algebra the painters need (kept apart from the show's math: the generator links
// nothing of it).
#include <algorithm>
#include <cmath>

namespace texgen {

constexpr double kPi = 3.14159265358979323846;

struct V3 {
    double x = 0, y = 0, z = 0;
    V3() = default;
    V3(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
    V3 operator+(const V3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    V3 operator-(const V3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    V3 operator*(double s) const { return {x * s, y * s, z * s}; }
    V3 operator*(const V3& o) const { return {x * o.x, y * o.y, z * o.z}; }
    V3& operator+=(const V3& o) { x += o.x; y += o.y; z += o.z; return *this; }
};

inline double dot(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 cross(const V3& a, const V3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(const V3& a) { return std::sqrt(dot(a, a)); }
// A zero vector comes back unchanged instead of dividing by zero.
inline V3 normalized(const V3& a) { double l = length(a); return l > 0 ? a * (1.0 / l) : a; }

// The argument order matters for NaN: max(0.0, NaN) yields 0.
inline double clamp01(double v) { return std::min(1.0, std::max(0.0, v)); }
inline double mix(double a, double b, double t) { return a + (b - a) * t; }
inline V3 mix(const V3& a, const V3& b, double t) { return a + (b - a) * t; }
// The edges may be given in falling order for a curve that descends: smoothstep(0.2, 0.16, 0.18)
// is 0.5. They must differ, as their distance is the divisor.
inline double smoothstep(double e0, double e1, double v) {
    double t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Colour from 0-255 components.
inline V3 rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// Piecewise-linear colour ramp over sorted stops.
struct RampStop { double at; V3 colour; };
// Outside the stops the end colours hold. Two stops at the same position make a hard step: t is
// already past the earlier one when a pair is tried, so the division is never by zero.
template <size_t N>
V3 ramp(const RampStop (&stops)[N], double t) {
    if (t <= stops[0].at) return stops[0].colour;
    for (size_t i = 1; i < N; ++i) {
        if (t <= stops[i].at) {
            double f = (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at);
            return mix(stops[i - 1].colour, stops[i].colour, f);
        }
    }
    return stops[N - 1].colour;
}

}  // namespace texgen

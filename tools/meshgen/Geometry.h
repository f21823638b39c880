// Small double-precision vector types for building meshes. The generator links nothing of the show,
// so it carries its own; everything is rounded to float only when a file is written.
#pragma once

#include <cmath>

namespace meshgen {

constexpr double kPi = 3.14159265358979323846;

struct V2 {
    double u = 0, v = 0;
};

struct V3 {
    double x = 0, y = 0, z = 0;
};

inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator-(V3 a) { return {-a.x, -a.y, -a.z}; }
inline V3 operator*(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline V3 operator*(double s, V3 a) { return a * s; }
inline double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double length(V3 a) { return std::sqrt(dot(a, a)); }
inline V3 normalized(V3 a) {
    double l = length(a);
    return l > 0 ? a * (1.0 / l) : V3{};
}
inline V3 lerp(V3 a, V3 b, double t) { return a + (b - a) * t; }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
inline double clamp01(double t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }
inline double smoothstep(double a, double b, double x) {
    double t = clamp01((x - a) / (b - a));
    return t * t * (3 - 2 * t);
}

// A placement: origin plus three axes (not necessarily unit length, so a frame can also scale).
// Parts are built in their own local coordinates and placed with a frame.
struct Frame {
    V3 origin{0, 0, 0};
    V3 ax{1, 0, 0}, ay{0, 1, 0}, az{0, 0, 1};

    V3 point(V3 p) const { return origin + ax * p.x + ay * p.y + az * p.z; }
    V3 direction(V3 d) const { return ax * d.x + ay * d.y + az * d.z; }
    // Whether the frame mirrors space; mirrored parts must reverse their winding.
    bool mirrors() const { return dot(cross(ax, ay), az) < 0; }

    static Frame at(V3 o) { Frame f; f.origin = o; return f; }
    // Rotation about model Z (yaw) by degrees, then placed at o.
    static Frame yawed(V3 o, double degrees) {
        double a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
        Frame f;
        f.origin = o;
        f.ax = {c, s, 0};
        f.ay = {-s, c, 0};
        return f;
    }
    // Local X along dir, local Z as close to up as possible.
    static Frame along(V3 o, V3 dir, V3 up = {0, 0, 1}) {
        Frame f;
        f.origin = o;
        f.ax = normalized(dir);
        f.ay = normalized(cross(up, f.ax));
        if (length(f.ay) == 0) f.ay = normalized(cross(V3{0, 1, 0}, f.ax));
        f.az = cross(f.ax, f.ay);
        return f;
    }
    Frame then(const Frame& inner) const {
        Frame f;
        f.origin = point(inner.origin);
        f.ax = direction(inner.ax);
        f.ay = direction(inner.ay);
        f.az = direction(inner.az);
        return f;
    }
    Frame scaled(double s) const { Frame f = *this; f.ax = ax * s; f.ay = ay * s; f.az = az * s; return f; }
    Frame mirroredY() const { Frame f = *this; f.origin.y = -f.origin.y; f.ax.y = -f.ax.y; f.ay.y = -f.ay.y; f.az.y = -f.az.y; return f; }
};

// A rectangle of the texture that a part's coordinates are laid into.
struct UvRect {
    double u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    V2 at(double s, double t) const { return {u0 + (u1 - u0) * s, v0 + (v1 - v0) * t}; }
};

}  // namespace meshgen

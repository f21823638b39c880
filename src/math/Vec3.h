#pragma once
// Three single-precision components: positions, directions, axes, tangents and colours (r, g, b).

namespace vantor {

struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    Vec3() = default;
    Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator+(const Vec3& b) const { return {x + b.x, y + b.y, z + b.z}; }
    Vec3 operator-(const Vec3& b) const { return {x - b.x, y - b.y, z - b.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& b) {
        x += b.x;
        y += b.y;
        z += b.z;
        return *this;
    }
};

inline Vec3 operator*(float s, const Vec3& v) { return v * s; }

inline float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The square root is taken in double precision, then stored as a float.
float length(const Vec3& v);

// No guard against a zero vector: callers never pass one.
Vec3 normalized(const Vec3& v);

// Turns p about the line through pivot along axis by -angleDegrees (the transposed glRotatef matrix).
void rotateAround(Vec3& p, const Vec3& axis, const Vec3& pivot, float angleDegrees);

// A unit vector from three draws of randomInt (directions of points uniform in a cube).
Vec3 randomDirection();

}  // namespace vantor

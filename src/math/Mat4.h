#pragma once
// Sixteen floats in OpenGL order: column c, row r at index 4c + r.

namespace vantor {

struct Mat4 {
    float m[16];

    float& operator[](int i) { return m[i]; }
    float operator[](int i) const { return m[i]; }

    static Mat4 identity() { return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}; }
};

}  // namespace vantor

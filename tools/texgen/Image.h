#pragma once
// A picture being painted: linear floating-point RGBA, row 0 at the top. Painters write colours in
// [0, 1]; the writers clamp and quantise.
#include <vector>

#include "Vec.h"

namespace texgen {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<float> pixels;  // RGBA, row-major from the top

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0.0f) {}

    float* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const float* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }

    V3 colour(int x, int y) const { const float* p = at(x, y); return {p[0], p[1], p[2]}; }
    void set(int x, int y, const V3& c, double alpha = 1.0) {
        float* p = at(x, y);
        p[0] = static_cast<float>(c.x);
        p[1] = static_cast<float>(c.y);
        p[2] = static_cast<float>(c.z);
        p[3] = static_cast<float>(alpha);
    }
    void add(int x, int y, const V3& c) {
        float* p = at(x, y);
        p[0] += static_cast<float>(c.x);
        p[1] += static_cast<float>(c.y);
        p[2] += static_cast<float>(c.z);
    }
};

// Rolls bright values off smoothly instead of clipping them, so additive glows keep their shape.
V3 softClip(const V3& c);

}  // namespace texgen

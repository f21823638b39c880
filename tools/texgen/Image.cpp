#include "Image.h"

#include <cmath>

namespace texgen {
namespace {

// One box pass along a line of n values with the given stride.
void boxLine(const float* in, float* out, int n, int stride, int radius, bool wrap) {
    double norm = 1.0 / (2 * radius + 1);
    for (int c = 0; c < 4; ++c) {
        double sum = 0;
        for (int k = -radius; k <= radius; ++k) {
            int i = k;
            if (wrap) { i %= n; if (i < 0) i += n; }
            if (i >= 0 && i < n) sum += in[i * stride + c];
        }
        for (int i = 0; i < n; ++i) {
            out[i * stride + c] = static_cast<float>(sum * norm);
            int add = i + radius + 1, drop = i - radius;
            if (wrap) { add %= n; drop %= n; if (drop < 0) drop += n; }
            if (add >= 0 && add < n) sum += in[add * stride + c];
            if (drop >= 0 && drop < n) sum -= in[drop * stride + c];
        }
    }
}

}  // namespace

Image blurred(const Image& source, int radius, bool wrap) {
    Image a = source, b = source;
    if (radius <= 0) return a;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < a.height; ++y) boxLine(a.at(0, y), b.at(0, y), a.width, 4, radius, wrap);
        for (int x = 0; x < a.width; ++x) boxLine(b.at(x, 0), a.at(x, 0), a.height, a.width * 4, radius, wrap);
    }
    return a;
}

V3 softClip(const V3& c) {
    auto f = [](double v) { return v <= 0.8 ? std::max(0.0, v) : 0.8 + 0.2 * (1 - std::exp(-(v - 0.8) / 0.2)); };
    return {f(c.x), f(c.y), f(c.z)};
}

}  // namespace texgen

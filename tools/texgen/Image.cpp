/*
 * Squeezes channel values above 0.8 exponentially towards 1 and lifts negative ones to 0.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>

namespace texgen {

V3 softClip(const V3& c) {
    auto f = [](double v) { return v <= 0.8 ? std::max(0.0, v) : 0.8 + 0.2 * (1 - std::exp(-(v - 0.8) / 0.2)); };
    return {f(c.x), f(c.y), f(c.z)};
}

}  // namespace texgen

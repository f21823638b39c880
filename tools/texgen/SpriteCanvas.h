#pragma once
// Helpers for square sprites drawn additively: centred coordinates and a window that reaches black
// before the edge, so no sprite shows the square it is drawn on.
#include <cmath>
#include <functional>

#include "Image.h"

namespace texgen {

// Paints every pixel from its centred coordinates: u, v in [-1, 1] (v up), r = radius, a = angle.
// The painter's colour is multiplied by edgeWindow(r).
void paintSprite(Image& image, const std::function<V3(double u, double v, double r, double a)>& painter);

// 1 up to radius 0.8, falling smoothly to exactly 0 at radius 1 and beyond.
inline double edgeWindow(double r) {
    if (r >= 1.0) return 0.0;
    if (r <= 0.8) return 1.0;
    double t = (1.0 - r) / 0.2;
    return t * t * (3 - 2 * t);
}

}  // namespace texgen

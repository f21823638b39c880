#pragma once
// Equirectangular maps: every pixel is painted from its direction on the unit sphere, so a map wraps
// in longitude and keeps its detail near the poles. Row 0 is the north pole (+Z), column 0 is
// longitude -180 degrees.
#include <functional>

#include "Image.h"

namespace texgen {

V3 directionOfPixel(int x, int y, int width, int height);

// Paints every pixel from its direction; the painter returns the colour. The first and last rows
// come out one colour each, as the sphere mesh samples them at a single point.
void paintSphere(Image& image, const std::function<V3(const V3&)>& painter);

// Makes the first and last rows one colour each (their mean), easing into the picture below them.
void settlePoles(Image& image);

// Adds a round Gaussian spot (a star) at a direction; radius in radians is where it falls to 1/e.
// The spot is drawn round on the sphere: wider in pixels near the poles, split across the seam.
void splatOnSphere(Image& image, const V3& direction, double radius, const V3& colour);

}  // namespace texgen

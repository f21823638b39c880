/*
 * Walks the image pixel by pixel, turns each centre into u, v, radius and angle, and dims the
 * painter's colour with edgeWindow before softClip stores it.
 */
#include "SpriteCanvas.h"

namespace texgen {

void paintSprite(Image& image, const std::function<V3(double u, double v, double r, double a)>& painter) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // The half pixel samples centres: at width 4, column 0 gives u = -0.75 and column 3
            // gives 0.75.
            double u = (x + 0.5) / image.width * 2 - 1, v = 1 - (y + 0.5) / image.height * 2;
            double r = std::sqrt(u * u + v * v);
            double w = edgeWindow(r);
            // At radius 1 and beyond the window is 0, so the painter is not called there and the
            // corners stay exactly black.
            image.set(x, y, w > 0 ? softClip(painter(u, v, r, std::atan2(v, u)) * w) : V3());
        }
}

}  // namespace texgen

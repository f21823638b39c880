// Rock for asteroids (painted on the sphere, like their maps), the chrome reflection map and the
// tileable detail textures that darken a base texture where they repeat across a hull.
#include <cmath>

#include "Noise.h"
#include "Painters.h"
#include "Random.h"
#include "SphereMap.h"

namespace texgen {
Image paintRock(int w, int h, uint32_t seed, const V3& tint) {
    Image image(w, h);
    Noise n(seed);
    paintSphere(image, [&](const V3& p) {
        double base = 0.5 + 0.5 * n.fbm(p * 3, 7);
        double crack = n.ridged(p * 6 + V3(4, 4, 4), 5);
        double floorDark = 0, rimLight = 0;
        // Three layers of craters at cell densities 4, 8 and 12, each shifted so that the layers
        // do not line up. Where craters overlap, the strongest floor and rim win instead of adding
        // up.
        for (int s = 0; s < 3; ++s) {
            Noise::Cells c = n.cells(p * (4.0 * (s + 1)) + V3(s * 9.0, 0, 0));
            // The id's top bits decide whether a cell has a crater at all: values 0 to 4 keep it.
            if ((c.id >> 29) > 4u) continue;
            // Other bits of the same id set the radius, from 0.25 to 0.45 in cell units, so d
            // below is 1 exactly on the rim.
            double r = 0.25 + 0.2 * ((c.id >> 8) & 255u) / 255.0;
            double d = c.f1 / r;
            // Grows from 0.2 at the centre to 0.5 at the rim, which takes 8 to 20 percent off the
            // tone below.
            if (d < 1) floorDark = std::max(floorDark, (0.4 + 0.6 * d * d) * 0.5);
            rimLight = std::max(rimLight, std::exp(-std::pow((d - 1.0) / 0.12, 2)));
        }
        double tone = 0.35 + 0.45 * base - 0.25 * std::pow(crack, 3);
        tone = tone * (1.0 - 0.4 * floorDark) + 0.12 * rimLight;
        return tint * clamp01(tone);
    });
    return image;
}

Image paintChrome(int w, int h, uint32_t seed, const V3& sky, const V3& ground) {
    Image image(w, h);
    Noise n(seed);
    V3 sun = normalized(V3(0.5, 0.6, 0.65));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A sphere map holds what a mirror ball shows: pixel (s, t) looks along the reflection of
            // the view ray off the ball's normal there. Outside the ball the rim's value continues.
            double s = (x + 0.5) / w * 2 - 1, t = 1 - (y + 0.5) / h * 2;
            double rr = s * s + t * t;
            // Pulls points outside the ball back to just within the rim along the same direction.
            // This also keeps the square root for the normal real.
            if (rr > 0.999) { double k = std::sqrt(0.999 / rr); s *= k; t *= k; rr = 0.999; }
            V3 normal(s, t, std::sqrt(1 - rr));
            V3 view(0, 0, -1);
            // Mirrors the view ray: the ball's centre looks straight back at the viewer, (0, 0,
            // 1), and the rim looks almost directly behind the ball.
            V3 r = view - normal * (2 * dot(view, normal));
            double horizon = r.y;
            // The branches keep the base of pow from going negative, which a fractional exponent
            // would turn into NaN.
            V3 c = horizon > 0 ? mix(sky * 0.7, sky * 1.2, std::pow(horizon, 0.6))
                               : mix(ground * 0.8, ground * 0.3, std::pow(-horizon, 0.5));
            c += V3(1, 1, 1) * (0.35 * std::exp(-std::pow(horizon / 0.05, 2)));  // bright horizon line
            double clouds = 0.5 + 0.5 * n.fbm(r * 3, 4);
            c = c * (0.85 + 0.3 * clouds);
            // Directions away from the sun must become 0: both exponents below are even, so a
            // negative value would paint a second sun on the opposite side.
            double toSun = std::max(0.0, dot(r, sun));
            c += V3(1, 0.95, 0.85) * (std::pow(toSun, 200) * 1.5 + std::pow(toSun, 12) * 0.25);
            image.set(x, y, softClip(c));
        }
    return image;
}

Image paintDetailPanels(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed, Noise::kTilePeriod);
    Rng rng(seed);
    int cells = 8;
    std::vector<double> shade(static_cast<size_t>(cells * cells));
    // All shades are drawn before the pixel loop, one per panel in row order, so the same seed
    // gives the same panels at any image size.
    for (double& s : shade) s = rng.range(0.82, 1.0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Integer division picks the panel and lx, ly count pixels inside it: at w = 512, x =
            // 100 lies in panel 1 at lx = 36. Sizes divisible by 8 give equal panels.
            int cx = x * cells / w, cy = y * cells / h;
            int lx = x - cx * w / cells, ly = y - cy * h / cells;
            double v = shade[static_cast<size_t>(cy * cells + cx)];
            // The groove is drawn only on a panel's first row and column, as the neighbour, or the
            // next repeat of the tile, supplies the other side. The pixel beside it is lightened
            // like a bevel.
            if (lx == 0 || ly == 0) v *= 0.55;
            else if (lx == 1 || ly == 1) v *= 1.05;
            v *= 0.9 + 0.1 * n.fbm(tileCoordinates(x, y, w, h, 0.5), 5);
            image.set(x, y, V3(1, 1, 1) * clamp01(v));
        }
    return image;
}

Image paintDetailGrime(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed, Noise::kTilePeriod);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            V3 p = tileCoordinates(x, y, w, h, 0.5);
            double stains = 0.5 + 0.5 * n.fbm(p, 7);
            // The factor on y is a whole number so that the noise still meets itself at the tile's
            // edge; 3.5 reads a different slice from the stains.
            double streaks = 0.5 + 0.5 * n.fbm(V3(p.x, p.y * 4, 3.5), 4);
            double v = 0.7 + 0.25 * stains + 0.08 * streaks;
            image.set(x, y, V3(1, 0.98, 0.95) * clamp01(v));
        }
    return image;
}

Image paintDetailRock(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed, Noise::kTilePeriod);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            V3 p = tileCoordinates(x, y, w, h, 0.5);
            // Cubing confines the dark cracks to the ridges' crests.
            double v = 0.75 + 0.2 * n.fbm(p, 7) - 0.2 * std::pow(n.ridged(p + V3(0, 0, 2), 5), 3);
            image.set(x, y, V3(1, 1, 1) * clamp01(v));
        }
    return image;
}

}  // namespace texgen

// Nebula sheets and galaxy discs, drawn on billboards with additive blending: bright on true black.
#include <cmath>

#include "Noise.h"
#include "Painters.h"
#include "Random.h"
#include "SpriteCanvas.h"

namespace texgen {
namespace {

// Sprinkles small stars over a sprite, denser where the weight is high.
void addStars(Image& image, Rng& rng, int count, const std::function<double(double u, double v)>& weight) {
    for (int i = 0; i < count; ++i) {
        double x = rng.range(0, image.width), y = rng.range(0, image.height);
        double u = x / image.width * 2 - 1, v = 1 - y / image.height * 2;
        // count is the number of tries, not of stars: before the edge window, a weight of 0.8
        // keeps about four in five, and the same weight dims those that are kept.
        double wgt = weight(u, v) * edgeWindow(std::sqrt(u * u + v * v));
        if (rng.uniform() > wgt) continue;
        // The fourth power makes bright stars rare: about half of them stay at or below 0.25.
        double b = 0.2 + 0.8 * std::pow(rng.uniform(), 4);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                int px = static_cast<int>(x) + dx, py = static_cast<int>(y) + dy;
                if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
                double ex = px + 0.5 - x, ey = py + 0.5 - y;
                // The distance runs from the star's exact position: one pixel away leaves 0.135 of
                // the light and two leave 0.0003, so a 5 x 5 patch is enough.
                image.add(px, py, V3(1, 0.97, 0.92) * (b * wgt * std::exp(-(ex * ex + ey * ey) / 0.5)));
            }
    }
}

}  // namespace

Image paintNebulaSheet(int w, int h, uint32_t seed, const V3& inner, const V3& outer) {
    Image image(w, h);
    Noise n(seed);
    Rng rng(seed);
    double aspect = static_cast<double>(w) / h;
    paintSprite(image, [&](double u, double v, double r, double a) {
        V3 p(u * aspect * 1.5, v * 1.5, 0.37);
        // Bends the sample point by two noise values. The offset (5, 2, 0) makes the second differ
        // from the first; without it every bend would run along the diagonal.
        V3 q = p + V3(n.fbm(p * 1.3, 5), n.fbm(p * 1.3 + V3(5, 2, 0), 5), 0) * 0.8;
        double density = clamp01(0.45 + 0.6 * n.fbm(q * 1.5, 7));
        // Noise is read on a circle, not by the angle itself, so the ragged outline has no seam
        // where the angle wraps round.
        double shape = clamp01(1.0 - r * (1.0 + 0.5 * n.fbm(V3(std::cos(a) * 2, std::sin(a) * 2, 3.1), 3)));
        double filaments = n.ridged(q * 2.2 + V3(3, 3, 3), 6);
        double d = std::pow(density, 2.2) * shape * 1.6 + 0.5 * std::pow(filaments, 3) * shape;
        double core = std::exp(-r * r * 6);
        V3 c = mix(outer, inner, clamp01(core + 0.3 * filaments)) * d;
        c += V3(1, 0.95, 0.9) * (0.35 * std::pow(core, 3) * density);
        return c;
    });
    addStars(image, rng, w * h / 150, [](double, double) { return 0.8; });
    return image;
}

Image paintSpiralGalaxy(int w, int h, uint32_t seed, int arms, double bar, const V3& arm, const V3& core) {
    Image image(w, h);
    Noise n(seed);
    Rng rng(seed);
    paintSprite(image, [&](double u, double v, double r, double a) {
        // Keeps the logarithm below finite at the centre, where r is 0.
        double rr = std::max(r, 1e-4);
        // Inside the bar, stars follow it; outside, the arms wind out as logarithmic spirals.
        double twist = 3.2 * std::log(rr / 0.12);
        double warp = 0.45 * n.fbm(V3(u * 4, v * 4, 0.5), 4);
        // The crest of an arm lies where cos(phase) is 1. The number of arms has to be whole, or
        // the pattern would break where the angle wraps. Two arms sit half a turn apart, and from
        // r 0.12 to 0.24 they wind on by 2.2 radians.
        double phase = arms * (a - twist) + warp * 3;
        double armDensity = std::pow(0.5 + 0.5 * std::cos(phase), 2.5);
        double clumps = 0.5 + 0.5 * n.fbm(V3(u * 14, v * 14, 1.5), 5);
        double disc = std::exp(-rr / 0.36);
        // The bar falls to 1/e at 0.22 along u but at 0.06 along v; bar = 0 removes it.
        double barShape = bar * std::exp(-(u * u) / 0.05 - (v * v) / 0.004);
        double bulge = std::exp(-rr * rr / 0.012);
        // The dust is shifted from the crest by 0.9 in phase and takes at most 0.55 of the arm's
        // light, so the arms do not go fully dark.
        double dustLane = smoothstep(0.2, 0.9, 0.5 + 0.5 * std::cos(phase - 0.9)) * disc * 0.55;
        double knots = std::pow(clamp01(n.fbm(V3(u * 40, v * 40, 7.3), 3) * 1.4), 4) * armDensity;
        V3 c = arm * (disc * (0.3 + 1.8 * armDensity * clumps) * (1.0 - dustLane));
        c += core * (bulge * 1.6 + barShape * 0.9 + disc * 0.25);
        c += V3(1.0, 0.45, 0.65) * (knots * disc * 1.5);
        return c * smoothstep(1.0, 0.55, r);
    });
    addStars(image, rng, w * h / 80, [](double u, double v) { return std::exp(-std::sqrt(u * u + v * v) * 3.0); });
    return image;
}

Image paintEllipticalGalaxy(int w, int h, uint32_t seed) {
    Image image(w, h);
    Rng rng(seed);
    paintSprite(image, [&](double u, double v, double, double) {
        // Dividing v squared by 0.5 flattens the galaxy: v = 0.71 is as dim as u = 1.
        double e = std::sqrt(u * u + (v * v) / 0.5);
        double light = std::exp(-e * e / 0.006) + 0.8 * std::exp(-e / 0.2);
        return V3(1.0, 0.85, 0.65) * light;
    });
    addStars(image, rng, w * h / 90, [](double u, double v) { return std::exp(-std::sqrt(u * u + v * v) * 2.5); });
    return image;
}

Image paintEdgeOnGalaxy(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed);
    paintSprite(image, [&](double u, double v, double, double) {
        // The disc thins from 0.18 at the centre to 0.072 at the ends.
        double thickness = 0.18 * (1.0 - 0.6 * std::fabs(u));
        double disc = std::exp(-std::fabs(u) / 0.3) * std::exp(-(v * v) / (thickness * thickness));
        double bulge = std::exp(-(u * u) / 0.02 - (v * v) / 0.06);
        double lane = std::exp(-std::pow((v + 0.02 * n.fbm(V3(u * 6, 0, 0.5), 3)) / 0.05, 2)) *
                      (0.7 + 0.3 * n.fbm(V3(u * 20, v * 20, 1.5), 3)) * smoothstep(0.9, 0.1, std::fabs(u));
        V3 c = V3(0.7, 0.8, 1.0) * (disc * 1.3) + V3(1.0, 0.85, 0.6) * (bulge * 1.4);
        // A lane value of 1 still lets 15 percent of the light through.
        return c * (1.0 - 0.85 * lane);
    });
    return image;
}

}  // namespace texgen

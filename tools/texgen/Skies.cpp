// Backdrops seen from inside the sky sphere: stars, a galactic band and nebula clouds in the colours
// of an environment; and backdrops that tile, for the faces of the backdrop cube.
#include <cmath>

#include "Noise.h"
#include "Painters.h"
#include "Random.h"
#include "SphereMap.h"

namespace texgen {
namespace {

V3 starColour(Rng& rng) {
    static const RampStop temperature[] = {{0.0, rgb(255, 190, 150)}, {0.3, rgb(255, 236, 210)},
                                           {0.6, rgb(255, 255, 255)}, {1.0, rgb(180, 205, 255)}};
    return ramp(temperature, rng.uniform());
}

// Star brightness follows a steep power law: many faint stars, few bright ones.
double starBrightness(Rng& rng) { return 0.06 + 0.95 * std::pow(rng.uniform(), 8.0) + 0.22 * std::pow(rng.uniform(), 2.0); }

// Uniform z with uniform longitude covers the sphere evenly, since equal slices of z have equal
// area. A uniform latitude would crowd stars at the poles.
V3 randomDirection(Rng& rng) {
    double z = rng.range(-1, 1), a = rng.range(-kPi, kPi), s = std::sqrt(1 - z * z);
    return {s * std::cos(a), s * std::sin(a), z};
}

}  // namespace

Image paintSky(int w, int h, uint32_t seed, const V3& nebula, const V3& accent, double cloudiness) {
    Image image(w, h);
    Noise n(seed);
    Rng rng(seed);
    // Normal of the band's plane, used by both the painting and the star loop so that the stars
    // gather on the painted band.
    V3 bandNormal = normalized(V3(0.3, -0.4, 0.85));
    paintSphere(image, [&](const V3& p) {
        double off = dot(p, bandNormal);
        V3 q = p + V3(n.fbm(p * 2, 4), n.fbm(p * 2 + V3(7, 7, 7), 4), n.fbm(p * 2 + V3(3, 9, 1), 4)) * 0.35;
        double band = std::exp(-off * off / 0.03) * (0.55 + 0.45 * n.fbm(q * 6, 6));
        // A much narrower falloff than the band's keeps the dust lane in its middle: at off = 0.17
        // the band keeps about 38%, the dust under 1%.
        double dust = smoothstep(0.1, 0.5, n.ridged(q * 5 + V3(2, 2, 2), 5)) * std::exp(-off * off / 0.006);
        // Cubing leaves dark gaps between clouds: noise 0 gives 0.125, noise 0.5 gives about 0.51.
        double clouds = std::pow(clamp01(0.5 + 0.6 * n.fbm(q * 1.6 + V3(4, 1, 8), 7)), 3.0) * cloudiness;
        double tone = 0.5 + 0.5 * n.fbm(q * 3 + V3(1, 5, 9), 4);
        V3 c = mix(nebula, accent, tone) * clouds * 0.8;
        c += V3(0.75, 0.72, 0.68) * (band * 0.28) * (1.0 - 0.85 * dust);
        return c;
    });
    // The angle one row covers, so star sizes follow the resolution.
    double pixel = kPi / h;
    // Counts attempts; the test below rejects up to 65% of them far from the band.
    int count = w * h / 45;
    for (int i = 0; i < count; ++i) {
        V3 d = randomDirection(rng);
        // Stars crowd towards the galactic band.
        double off = dot(d, bandNormal);
        if (rng.uniform() > 0.35 + 0.65 * std::exp(-off * off / 0.05)) continue;
        double b = starBrightness(rng);
        splatOnSphere(image, d, pixel * (0.55 + 0.6 * b), starColour(rng) * b);
    }
    for (int i = 0; i < 24; ++i) {  // a few bright stars with a soft glow
        V3 d = randomDirection(rng);
        V3 c = starColour(rng);
        splatOnSphere(image, d, pixel * 1.4, c * 0.9);
        splatOnSphere(image, d, pixel * 5.0, c * 0.08);
    }
    // The stars were added after paintSphere had evened out the pole rows, so that must be done
    // again.
    settlePoles(image);
    return image;
}


Image paintSkyTile(int w, int h, uint32_t seed, const V3& nebula, const V3& accent, double cloudiness, double density) {
    Image image(w, h);
    // The period has to match the one tileCoordinates spans, or the edges would not meet.
    Noise n(seed, Noise::kTilePeriod);
    Rng rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double v = 0.5 + 0.5 * n.fbm(tileCoordinates(x, y, w, h, 0.5), 5);
            V3 c = V3(0.5, 0.55, 0.7) * (0.05 * v * v);
            if (cloudiness > 0) {
                V3 p = tileCoordinates(x, y, w, h, 2.5);
                double clouds = std::pow(clamp01(0.5 + 0.6 * n.fbm(p + V3(0, 0, 1), 7)), 3.0) * cloudiness;
                // Doubling spans two whole periods, so the edges still meet; a fractional factor
                // would break the tiling. The z offsets just pick separate slices.
                double tone = 0.5 + 0.5 * n.fbm(p * 2.0 + V3(0, 0, 3), 4);
                double dust = smoothstep(0.2, 0.6, n.ridged(p + V3(0, 0, 5), 5));
                c += mix(nebula, accent, tone) * (clouds * 0.8 * (1.0 - 0.5 * dust));
            }
            // Overwrites the pixel, so the background must be finished before any star is added.
            image.set(x, y, c);
        }
    int count = static_cast<int>(w * h / 60 * density);
    for (int i = 0; i < count; ++i) {
        double cx = rng.range(0, w), cy = rng.range(0, h), b = starBrightness(rng);
        double radius = 0.55 + 0.6 * b;
        V3 c = starColour(rng) * b;
        // Brightness stays below 1.23 and radius below 1.29, so at 3.5 pixels, the nearest
        // distance left out, a star is down to about 0.06%.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                int px = static_cast<int>(std::floor(cx)) + dx, py = static_cast<int>(std::floor(cy)) + dy;
                double ex = px + 0.5 - cx, ey = py + 0.5 - cy;
                double f = std::exp(-(ex * ex + ey * ey) / (radius * radius));
                // C++ keeps the sign of a remainder, hence the second step: with w = 512, -2
                // becomes 510. Stars cut by one edge continue at the opposite one.
                int wx = (px % w + w) % w, wy = (py % h + h) % h;
                image.add(wx, wy, c * f);
            }
    }
    return image;
}

}  // namespace texgen

// Glows, halos, flares, lens ghosts, the dust speck, the engine flame and small sparks: sprites drawn
// additively, bright on true black.
#include <cmath>

#include "Noise.h"
#include "Painters.h"
#include "Random.h"
#include "SpriteCanvas.h"

namespace texgen {

Image paintGlow(int w, int h, uint32_t seed, const V3& tint, double sharpness) {
    Image image(w, h);
    paintSprite(image, [&](double, double, double r, double) {
        // A larger sharpness narrows this core: it falls to 1/e at r = 1 / sqrt(6 * sharpness), so
        // 0.41 for a sharpness of 1. The wide term does not depend on it.
        double core = std::exp(-r * r * sharpness * 6);
        double wide = std::exp(-r * 3.2) * 0.55;
        // Cubing the core makes the white part narrower than the tinted one, so the centre
        // bleaches while the surroundings keep the tint.
        return tint * (core + wide) + V3(1, 1, 1) * (0.6 * std::pow(core, 3));
    });
    return image;
}

Image paintHalo(int w, int h, uint32_t seed, const V3& tint, double ringRadius) {
    Image image(w, h);
    Noise n(seed);
    paintSprite(image, [&](double, double, double r, double a) {
        // The two sides of the ring have different falloffs, a steep Gaussian inwards and a slower
        // exponential outwards. Both are 1 at ringRadius, so they meet without a step.
        double inner = r < ringRadius ? std::exp(-std::pow((ringRadius - r) / 0.035, 2)) : 0.0;
        double outer = r >= ringRadius ? std::exp(-(r - ringRadius) / 0.07) : 0.0;
        // Noise is read along a circle, not along the angle itself, so the ripple joins up where
        // atan2 jumps from pi to -pi.
        double ripple = 0.9 + 0.1 * n.gradient(V3(std::cos(a) * 6, std::sin(a) * 6, 0.5));
        return tint * ((inner + outer) * ripple * 1.1);
    });
    return image;
}

Image paintStarFlare(int w, int h, uint32_t seed, const V3& tint, int spikes) {
    Image image(w, h);
    paintSprite(image, [&](double u, double v, double r, double a) {
        double core = std::exp(-r * r * 90) * 1.5;
        double glow = std::exp(-r * 7) * 0.6;
        double rays = 0;
        for (int k = 0; k < spikes; ++k) {
            // Each spike is a whole line through the centre, since along is taken without its
            // sign. The lines therefore share half a turn: 4 spikes lie at 0, 45, 90 and 135
            // degrees and show eight points.
            double angle = kPi * k / spikes;
            double across = std::fabs(-std::sin(angle) * u + std::cos(angle) * v);
            double along = std::fabs(std::cos(angle) * u + std::sin(angle) * v);
            // The ray widens outwards, from 0.006 at the centre to 0.026 at along = 1, while the
            // along term fades it. Odd spikes get 0.45 of the brightness.
            double width = 0.006 + 0.02 * along;
            rays += std::exp(-across / width) * std::exp(-along * 2.8) * (k % 2 == 0 ? 1.0 : 0.45);
        }
        return tint * (glow + rays * 0.9) + V3(1, 1, 1) * core;
    });
    return image;
}

Image paintSunFlare(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed);
    paintSprite(image, [&](double u, double v, double r, double a) {
        double core = std::exp(-r * r * 60) * 1.4;
        double glow = std::exp(-r * 4.5) * 0.7;
        // The eighth power leaves only the noise's peaks as streaks: a base of 0.5 drops to about
        // 0.004, while 1 stays 1.
        double streaks = std::pow(0.5 + 0.5 * n.gradient(V3(std::cos(a) * 30, std::sin(a) * 30, 0.5)), 8) *
                         std::exp(-r * 2.5) * 1.2;
        double ring = std::exp(-std::pow((r - 0.62) / 0.02, 2)) * 0.18;
        double horizontal = std::exp(-std::fabs(v) / 0.012) * std::exp(-std::fabs(u) * 1.5) * 0.7;
        V3 warm(1.0, 0.85, 0.6);
        return warm * (glow + streaks) + V3(0.6, 0.75, 1.0) * (ring + horizontal) + V3(1, 1, 1) * core;
    });
    return image;
}

Image paintLensHexagon(int w, int h, uint32_t seed) {
    Image image(w, h);
    paintSprite(image, [&](double u, double v, double, double a) {
        // Distance to a regular hexagon, as a six-bladed aperture leaves it.
        double sector = kPi / 3;
        // Folds the angle into -30 to 30 degrees around the middle of the nearest side. Adding kPi
        // first keeps the argument positive, because fmod keeps the sign of its input. An angle of
        // 50 degrees gives 260 mod 60 - 30 = -10.
        double local = std::fmod(a + kPi + sector / 2, sector) - sector / 2;
        // Measures the hexagon through this point by its corner radius: at a corner the value is
        // the plain radius, at the middle of a side it is the radius / 0.866. Equal values thus
        // trace straight sides.
        double r = std::sqrt(u * u + v * v) * std::cos(local) / std::cos(sector / 2);
        // The edges are given in falling order, so the body is full up to 0.66 and gone at 0.72,
        // well inside the radius where edgeWindow starts to dim.
        double body = smoothstep(0.72, 0.66, r) * (0.35 + 0.35 * r);
        double edge = std::exp(-std::pow((r - 0.69) / 0.03, 2)) * 0.5;
        return V3(0.85, 0.9, 1.0) * (body + edge);
    });
    return image;
}

Image paintLensRing(int w, int h, uint32_t seed) {
    Image image(w, h);
    // Red peaks at radius 0.70, green at 0.66 and blue at 0.62, so the ring runs from blue inside
    // to red outside.
    paintSprite(image, [&](double, double, double r, double) {
        // A thin ring splitting into colours, as a lens's edge does.
        V3 c(std::exp(-std::pow((r - 0.70) / 0.05, 2)), std::exp(-std::pow((r - 0.66) / 0.05, 2)),
             std::exp(-std::pow((r - 0.62) / 0.05, 2)));
        return c * 0.9 + V3(0.3, 0.35, 0.4) * (smoothstep(0.66, 0.2, r) * 0.25);
    });
    return image;
}

Image paintLensDisc(int w, int h, uint32_t seed) {
    Image image(w, h);
    paintSprite(image, [&](double, double, double r, double) {
        return V3(1.0, 0.92, 0.8) * (std::exp(-r * r * 10) * 1.1 + std::exp(-r * 4) * 0.35);
    });
    return image;
}

Image paintParticle(int w, int h, uint32_t seed) {
    Image image(w, h);
    paintSprite(image, [&](double, double, double r, double) {
        return V3(0.9, 0.92, 1.0) * (std::exp(-r * r * 18) + std::exp(-r * 6) * 0.25);
    });
    return image;
}

Image paintFlame(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed);
    paintSprite(image, [&](double u, double v, double r, double a) {
        // Only the body flickers; the hot core below is left steady.
        double flicker = 0.85 + 0.15 * n.fbm(V3(u * 5, v * 5, 0.5), 4);
        double core = std::exp(-r * r * 14);
        double body = std::exp(-r * 3.5) * flicker;
        V3 hot(1.0, 0.95, 0.8), outer(1.0, 0.55, 0.25);
        return outer * (body * 0.8) + hot * core;
    });
    return image;
}

Image paintSpark(int w, int h, uint32_t seed, const V3& tint) {
    Image image(w, h);
    paintSprite(image, [&](double u, double v, double r, double) {
        // Each arm is a product of two falloffs, 0.02 across and 0.25 along, which gives one thin
        // horizontal and one thin vertical line.
        double cross = std::exp(-std::fabs(u) / 0.02) * std::exp(-std::fabs(v) * 4) +
                       std::exp(-std::fabs(v) / 0.02) * std::exp(-std::fabs(u) * 4);
        return tint * (std::exp(-r * r * 40) * 1.2 + std::exp(-r * 6) * 0.4 + cross * 0.5);
    });
    return image;
}

}  // namespace texgen

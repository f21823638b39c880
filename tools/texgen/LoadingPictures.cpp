// The loading screen's pictures: the title art, its glow picture (drawn growing over it), the
// bottom-right corner piece with a real alpha channel, and the transparent single-pixel pieces.
#include <algorithm>
#include <cmath>

#include "Noise.h"
#include "Painters.h"
#include "Random.h"
#include "StrokeFont.h"

namespace texgen {
namespace {

// Title lettering of the 256 x 256 art, y up in pixels.
TextPlacement titlePlacement() { return {31.0, 132.0, 6.0, 6.0, 0.12}; }
TextPlacement subtitlePlacement() { return {104.0, 84.0, 4.5, 7.0, 0.12}; }

// Planet limb along the bottom: a huge planet whose edge curves under the title.
struct Limb {
    double cx = 128, cy = -470, radius = 530;
    double distance(double x, double y) const { return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - radius; }
};

// The bright parts shared by the art and its glow picture: the lettering and the rising sun.
V3 titleLight(double x, double y, double& letterCore) {
    double d1 = strokeDistance("VANTOR", titlePlacement(), x, y) - 2.6;
    double d2 = strokeDistance("3D", subtitlePlacement(), x, y) - 2.0;
    double d = std::min(d1, d2);
    letterCore = std::clamp(0.5 - d, 0.0, 1.0);
    double glow = std::exp(-std::max(0.0, d) / 5.0);
    double sx = x - 128, sy = y - 60;
    double sun = std::exp(-(sx * sx + sy * sy) / 60.0) + 0.5 * std::exp(-std::fabs(sy) / 2.0) * std::exp(-std::fabs(sx) / 60.0);
    return V3(0.55, 0.8, 1.0) * (glow * 0.7) + V3(1.0, 0.9, 0.7) * sun;
}

}  // namespace

Image paintTitle(int w, int h, uint32_t seed) {
    Image image(w, h);
    Noise n(seed);
    Rng rng(seed);
    Limb limb;
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            double x = px + 0.5, y = h - py - 0.5;
            V3 c(0.005, 0.008, 0.02);
            double nebula = std::pow(clamp01(0.5 + 0.6 * n.fbm(V3(x / 90, y / 90, 0.5), 6)), 3);
            c += V3(0.18, 0.08, 0.3) * nebula * 0.6 + V3(0.05, 0.15, 0.3) * nebula * smoothstep(60, 256, y) * 0.6;
            double d = limb.distance(x, y);
            if (d < 0) {
                // The planet's night side, with a thin lit crescent and a hint of cloud.
                double cloud = 0.5 + 0.5 * n.fbm(V3(x / 30, y / 12, 4.5), 5);
                c = V3(0.01, 0.02, 0.04) + V3(0.1, 0.25, 0.45) * (std::exp(d / 6.0) * (0.6 + 0.4 * cloud));
            }
            c += V3(0.3, 0.6, 1.0) * (std::exp(-std::fabs(d) / 3.0) * 0.9 + std::exp(-std::max(0.0, d) / 18.0) * 0.25);
            double core = 0;
            V3 light = titleLight(x, y, core);
            // Letters: brushed metal, bright at the top, with a cool edge glow.
            double metal = 0.65 + 0.35 * (std::fmod(y, 14.0) / 14.0);
            c = c * (1 - core) + V3(0.85, 0.92, 1.0) * (core * metal) + light * 0.6;
            image.set(px, py, softClip(c));
        }
    for (int i = 0; i < 220; ++i) {
        int x = rng.below(w), y = rng.below(h);
        double b = 0.25 + 0.75 * std::pow(rng.uniform(), 5);
        if (limb.distance(x + 0.5, h - y - 0.5) < 0) continue;
        image.add(x, y, V3(1, 1, 1) * b * 0.8);
    }
    return image;
}

Image paintTitleGlow(int w, int h, uint32_t seed) {
    Image image(w, h);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            double x = px + 0.5, y = h - py - 0.5;
            double core = 0;
            V3 light = titleLight(x, y, core);
            // Softer and wider than the art: this picture blooms out of it as the screen turns white.
            double dx = (x - 128) / 128, dy = (y - 128) / 128;
            double fade = clamp01(1.0 - (dx * dx + dy * dy));
            image.set(px, py, softClip((light * 0.9 + V3(0.4, 0.6, 1.0) * (core * 0.5)) * fade));
        }
    return image;
}

Image paintLoaderCorner(int w, int h, uint32_t seed) {
    // Bottom-right corner of the screen: content hugs the right and bottom edges, alpha fades it out
    // towards the top left.
    Image image(w, h);
    TextPlacement label{112.0, 22.0, 2.8, 6.5, 0.15};
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            double x = px + 0.5, y = h - py - 0.5;
            // A translucent dark plate with a bevelled upper-left edge.
            double plateEdge = (x - 40) * 0.45 - y + 40;  // > 0 inside
            double plate = smoothstep(-1.0, 1.0, plateEdge) * 0.55 * smoothstep(0.0, 60.0, x);
            // A row of ticks under the word, like a gauge.
            double tickX = std::fabs(std::fmod(x - 112.0, 8.0) - 4.0), tickY = std::fabs(y - 11.0);
            double ticks = (x > 110 && x < 238) ? std::clamp(1.5 - tickX, 0.0, 1.0) * std::clamp(3.5 - tickY, 0.0, 1.0) : 0.0;
            double line = std::fabs(plateEdge) / 0.45;
            double strokes = std::clamp(1.2 - line, 0.0, 1.0) * smoothstep(20, 90, x) + ticks * 0.8;
            double letters = strokeDistance("LOADING", label, x, y);
            double text = std::clamp(0.5 - (letters - 0.9), 0.0, 1.0);
            double glow = std::exp(-std::max(0.0, std::min(line, letters)) / 3.0) * 0.35;
            double alpha = std::clamp(plate + strokes + text + glow, 0.0, 1.0);
            V3 c = V3(0.02, 0.04, 0.08) * plate + V3(0.45, 0.8, 1.0) * (strokes + glow) + V3(1, 1, 1) * text;
            V3 colour = alpha > 0 ? c * (1.0 / alpha) : V3();
            image.set(px, py, softClip(colour), alpha);
        }
    return image;
}

Image paintTransparentPixel(int w, int h, uint32_t) {
    Image image(w, h);  // all zero: black and fully transparent
    return image;
}

}  // namespace texgen

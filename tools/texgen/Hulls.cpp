// Hull plating of ships and stations and the matching light maps. Both pictures of one hull come from
// the same layout (same seed), so every lit window of the light map sits on a window of the hull.
// Hull maps tile, so meshes may repeat them.
#include <cmath>
#include <vector>

#include "Noise.h"
#include "Painters.h"
#include "Random.h"

namespace texgen {
namespace {

struct Plate {
    int x0, y0, x1, y1;  // pixels, end exclusive
    double shade;
    bool trim;           // painted in the trim colour
    bool vents;          // louvres across the plate
};

struct Window {
    int x0, y0, x1, y1;
    bool lit;
    double warmth;  // 0 cool to 1 warm light
};

struct HullLayout {
    std::vector<Plate> plates;
    std::vector<Window> windows;
    std::vector<int> beacons;  // pixel index of small running lights
};

void split(Rng& rng, std::vector<Plate>& plates, int x0, int y0, int x1, int y1, int minSize, int depth) {
    int w = x1 - x0, h = y1 - y0;
    bool canX = w >= 2 * minSize, canY = h >= 2 * minSize;
    if ((!canX && !canY) || (depth > 2 && rng.uniform() < 0.18)) {
        bool small = w * h <= minSize * minSize * 6;
        Plate p{x0, y0, x1, y1, rng.range(-1, 1), small && rng.uniform() < 0.12, small && rng.uniform() < 0.1};
        plates.push_back(p);
        return;
    }
    bool alongX = canX && (!canY || (w > h ? rng.uniform() < 0.75 : rng.uniform() < 0.25));
    if (alongX) {
        int cut = x0 + minSize + rng.below(w - 2 * minSize + 1);
        split(rng, plates, x0, y0, cut, y1, minSize, depth + 1);
        split(rng, plates, cut, y0, x1, y1, minSize, depth + 1);
    } else {
        int cut = y0 + minSize + rng.below(h - 2 * minSize + 1);
        split(rng, plates, x0, y0, x1, cut, minSize, depth + 1);
        split(rng, plates, x0, cut, x1, y1, minSize, depth + 1);
    }
}

HullLayout makeLayout(int w, int h, uint32_t seed, const HullStyle& style) {
    HullLayout layout;
    Rng rng(seed);
    int cell = std::max(8, static_cast<int>(w / style.plateScale));
    split(rng, layout.plates, 0, 0, w, h, cell / 2, 0);
    int rows = static_cast<int>(style.windowRows);
    for (int r = 0; r < rows; ++r) {
        int y = static_cast<int>((r + 0.5) * h / rows) + rng.below(5) - 2;
        int size = std::max(2, h / 160);
        int pitch = size * 3 + rng.below(3);
        int x = rng.below(pitch);
        while (x + size < w) {
            // Windows come in runs with gaps, as decks and bulkheads part them.
            int run = 3 + rng.below(14);
            for (int k = 0; k < run && x + size < w; ++k, x += pitch)
                layout.windows.push_back({x, y, x + size + (size / 2), y + size * 2, rng.uniform() < 0.72, rng.uniform()});
            x += pitch * (1 + rng.below(4));
        }
    }
    for (int i = 0; i < w * h / 9000; ++i) layout.beacons.push_back(rng.below(w * h));
    return layout;
}

// Per-pixel look-up tables of the layout: which plate and which window each pixel belongs to.
struct LayoutMaps {
    std::vector<int> plate;
    std::vector<int> window;
};

LayoutMaps rasterise(const HullLayout& layout, int w, int h) {
    LayoutMaps maps{std::vector<int>(static_cast<size_t>(w) * h, 0), std::vector<int>(static_cast<size_t>(w) * h, -1)};
    for (size_t i = 0; i < layout.plates.size(); ++i) {
        const Plate& p = layout.plates[i];
        for (int y = p.y0; y < p.y1; ++y)
            for (int x = p.x0; x < p.x1; ++x) maps.plate[static_cast<size_t>(y) * w + x] = static_cast<int>(i);
    }
    for (size_t i = 0; i < layout.windows.size(); ++i) {
        const Window& win = layout.windows[i];
        for (int y = std::max(0, win.y0); y < std::min(h, win.y1); ++y)
            for (int x = std::max(0, win.x0); x < std::min(w, win.x1); ++x)
                maps.window[static_cast<size_t>(y) * w + x] = static_cast<int>(i);
    }
    return maps;
}

}  // namespace

Image paintHull(int w, int h, uint32_t seed, const HullStyle& style) {
    Image image(w, h);
    HullLayout layout = makeLayout(w, h, seed, style);
    LayoutMaps maps = rasterise(layout, w, h);
    Noise grime(seed ^ 0x6A1Eu, 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Plate& p = layout.plates[static_cast<size_t>(maps.plate[static_cast<size_t>(y) * w + x])];
            V3 base = p.trim ? style.trim : style.paint;
            V3 c = base * (1.0 + 0.07 * p.shade);
            if (p.vents && ((y - p.y0) / 2) % 2 == 0) c = c * 0.6;
            // Grooves between plates, lit on one side: they read as relief under the scene light.
            int dl = x - p.x0, dr = p.x1 - 1 - x, dt = y - p.y0, db = p.y1 - 1 - y;
            if (dl == 0 || dt == 0) c = c * 0.45;
            else if (dr == 0 || db == 0) c = c * 0.7;
            else if (dl == 1 || dt == 1) c = c * 1.12;
            // Rivets along the long edges of large plates.
            bool large = (p.x1 - p.x0) > 24 && (p.y1 - p.y0) > 24;
            if (large && (dt == 3 || db == 3) && dl > 3 && dr > 3 && (dl % 6) == 0) c = c * 0.6;
            double dirt = 0.5 + 0.5 * grime.fbm(V3(x * 4.0 / w, y * 4.0 / h, 0.5), 6);
            c = c * (0.82 + 0.3 * dirt);
            int wi = maps.window[static_cast<size_t>(y) * w + x];
            if (wi >= 0) c = V3(0.06, 0.07, 0.09) + style.windowLight * 0.08;
            image.set(x, y, c);
        }
    return image;
}

Image paintHullLights(int w, int h, uint32_t seed, const HullStyle& style) {
    Image image(w, h);
    HullLayout layout = makeLayout(w, h, seed, style);
    LayoutMaps maps = rasterise(layout, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int wi = maps.window[static_cast<size_t>(y) * w + x];
            if (wi < 0) continue;
            const Window& win = layout.windows[static_cast<size_t>(wi)];
            if (!win.lit) continue;
            V3 c = mix(style.windowLight, style.windowLight * V3(1.0, 0.85, 0.6), win.warmth * 0.6);
            image.set(x, y, c * 0.95);
        }
    // Running lights: small soft dots, red and green.
    for (size_t i = 0; i < layout.beacons.size(); ++i) {
        int cx = layout.beacons[i] % w, cy = layout.beacons[i] / w;
        V3 c = i % 2 == 0 ? V3(1.0, 0.25, 0.2) : V3(0.3, 1.0, 0.4);
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                int x = ((cx + dx) % w + w) % w, y = ((cy + dy) % h + h) % h;
                image.add(x, y, c * std::exp(-(dx * dx + dy * dy) / 2.5));
            }
    }
    return image;
}

}  // namespace texgen

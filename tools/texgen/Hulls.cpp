// Hull plating of ships and stations and the matching light maps, laid out in the texture atlas that
// every ship and station mesh follows (tools/meshgen/README.md), with v = 0 at the bottom:
//   v 0.5-1    hull: u along the part, v around it (keel, starboard, spine, port, keel)
//   v 0.25-0.5 plating (wings, fins, panels) on the left half, engines (nacelles, tanks) on the right
//   v 0-0.25   detail (boxes, turrets) on the left half, then glass (canopies), then glow (nozzles)
// Both pictures of one hull come from the same layout (same seed), so every lit window of the light
// map sits on a window of the hull.
#include <cmath>
#include <vector>

#include "Noise.h"
#include "Painters.h"
#include "Random.h"

namespace texgen {
namespace {

enum class Region { Hull, Plating, Engine, Detail, Glass, Glow };

struct Rect { int x0, y0, x1, y1; };  // pixels, row 0 at the top, ends exclusive

struct Atlas {
    Rect hull, plating, engine, detail, glass, glow;
    explicit Atlas(int w, int h)
        : hull{0, 0, w, h / 2}, plating{0, h / 2, w / 2, 3 * h / 4}, engine{w / 2, h / 2, w, 3 * h / 4},
          detail{0, 3 * h / 4, w / 2, h}, glass{w / 2, 3 * h / 4, 3 * w / 4, h}, glow{3 * w / 4, 3 * h / 4, w, h} {}
    Region at(int x, int y) const {
        if (y < hull.y1) return Region::Hull;
        if (y < plating.y1) return x < plating.x1 ? Region::Plating : Region::Engine;
        if (x < detail.x1) return Region::Detail;
        return x < glass.x1 ? Region::Glass : Region::Glow;
    }
};

struct Plate {
    Rect r;
    double shade;
    bool trim;   // painted in the trim colour
    bool vents;  // louvres across the plate
};

struct Window {
    Rect r;
    bool lit;
    double warmth;  // 0: the style's light, 1: warmer
};

struct HullLayout {
    std::vector<Plate> plates;
    std::vector<Window> windows;
    std::vector<std::pair<int, int>> beacons;  // running lights, pixel centres
};

void split(Rng& rng, std::vector<Plate>& plates, Rect r, int minSize, int depth) {
    int w = r.x1 - r.x0, h = r.y1 - r.y0;
    bool canX = w >= 2 * minSize, canY = h >= 2 * minSize;
    if ((!canX && !canY) || (depth > 3 && rng.uniform() < 0.15)) {
        bool small = w * h <= minSize * minSize * 6;
        plates.push_back({r, rng.range(-1, 1), small && rng.uniform() < 0.06, small && rng.uniform() < 0.08});
        return;
    }
    bool alongX = canX && (!canY || (w > h ? rng.uniform() < 0.75 : rng.uniform() < 0.25));
    if (alongX) {
        int cut = r.x0 + minSize + rng.below(w - 2 * minSize + 1);
        split(rng, plates, {r.x0, r.y0, cut, r.y1}, minSize, depth + 1);
        split(rng, plates, {cut, r.y0, r.x1, r.y1}, minSize, depth + 1);
    } else {
        int cut = r.y0 + minSize + rng.below(h - 2 * minSize + 1);
        split(rng, plates, {r.x0, r.y0, r.x1, cut}, minSize, depth + 1);
        split(rng, plates, {r.x0, cut, r.x1, r.y1}, minSize, depth + 1);
    }
}

// Rows of windows along both flanks of the hull band, in runs parted by bulkheads.
void addWindows(Rng& rng, HullLayout& layout, const Rect& hull, int rows) {
    int band = hull.y1 - hull.y0;
    int size = std::max(3, band / 80);
    for (int r = 0; r < rows; ++r) {
        double flank = (r % 2 == 0) ? 0.75 : 0.25;  // starboard, then port
        double spread = ((r / 2) - (rows / 2 - 1) / 2.0) * 0.055;
        int y = hull.y0 + static_cast<int>((flank + spread) * band);
        int pitch = size * 3 + rng.below(3);
        int x = hull.x0 + band / 10 + rng.below(pitch);
        int end = hull.x1 - band / 10;
        while (x + size < end) {
            int run = 3 + rng.below(14);
            for (int k = 0; k < run && x + size < end; ++k, x += pitch)
                layout.windows.push_back({{x, y, x + size + size / 2, y + size * 2}, rng.uniform() < 0.72, rng.uniform()});
            x += pitch * (1 + rng.below(4));
        }
    }
}

HullLayout makeLayout(int w, int h, uint32_t seed, const HullStyle& style) {
    HullLayout layout;
    Rng rng(seed);
    Atlas atlas(w, h);
    int cell = std::max(8, static_cast<int>(w / style.plateScale));
    split(rng, layout.plates, atlas.hull, cell / 2, 0);
    split(rng, layout.plates, atlas.plating, cell / 2, 0);
    split(rng, layout.plates, atlas.detail, std::max(4, cell / 5), 0);
    addWindows(rng, layout, atlas.hull, static_cast<int>(style.windowRows));
    int beacons = 4 + w / 128;
    for (int i = 0; i < beacons; ++i)
        layout.beacons.push_back({atlas.hull.x0 + rng.below(atlas.hull.x1 - atlas.hull.x0),
                                  atlas.hull.y0 + rng.below(atlas.hull.y1 - atlas.hull.y0)});
    return layout;
}

// Which plate and which window each pixel belongs to (-1: none).
struct LayoutMaps {
    int width;
    std::vector<int> plate, window;
    int plateAt(int x, int y) const { return plate[static_cast<size_t>(y) * width + x]; }
    int windowAt(int x, int y) const { return window[static_cast<size_t>(y) * width + x]; }
};

LayoutMaps rasterise(const HullLayout& layout, int w, int h) {
    LayoutMaps maps{w, std::vector<int>(static_cast<size_t>(w) * h, -1), std::vector<int>(static_cast<size_t>(w) * h, -1)};
    auto fill = [&](std::vector<int>& map, const Rect& r, int value) {
        for (int y = std::max(0, r.y0); y < std::min(h, r.y1); ++y)
            for (int x = std::max(0, r.x0); x < std::min(w, r.x1); ++x) map[static_cast<size_t>(y) * w + x] = value;
    };
    for (size_t i = 0; i < layout.plates.size(); ++i) fill(maps.plate, layout.plates[i].r, static_cast<int>(i));
    for (size_t i = 0; i < layout.windows.size(); ++i) fill(maps.window, layout.windows[i].r, static_cast<int>(i));
    return maps;
}

V3 plateColour(const Plate& p, const HullStyle& style, int x, int y, double baseScale) {
    V3 c = (p.trim ? style.trim : style.paint) * (baseScale * (1.0 + 0.12 * p.shade));
    if (p.vents && ((y - p.r.y0) / 2) % 2 == 0) c = c * 0.6;
    // Grooves between plates, lit on one side: they read as relief under the scene light.
    int dl = x - p.r.x0, dr = p.r.x1 - 1 - x, dt = y - p.r.y0, db = p.r.y1 - 1 - y;
    if (dl == 0 || dt == 0) return c * 0.45;
    if (dr == 0 || db == 0) return c * 0.7;
    if (dl == 1 || dt == 1) return c * 1.12;
    bool large = (p.r.x1 - p.r.x0) > 24 && (p.r.y1 - p.r.y0) > 24;
    if (large && (dt == 3 || db == 3) && dl > 3 && dr > 3 && (dl % 6) == 0) return c * 0.6;  // rivets
    if (large && dl > 3 && dr > 3 && dt > 3 && db > 3 && (dl % 16 == 0 || dt % 16 == 0)) return c * 0.88;  // seams
    // Light falls across each plate a little unevenly, so neighbouring plates read as separate sheets.
    double across = (dl + dt) / double((p.r.x1 - p.r.x0) + (p.r.y1 - p.r.y0));
    return c * (1.04 - 0.08 * across);
}

// Nozzle discs are centred in the glow cell: white hot in the middle, orange towards the rim. The
// rim stays lit, as guide lights and a gate's inner rim take their colour from anywhere in the cell.
V3 glowColour(const Rect& r, int x, int y) {
    double u = (x - r.x0 + 0.5) / (r.x1 - r.x0) * 2 - 1, v = (y - r.y0 + 0.5) / (r.y1 - r.y0) * 2 - 1;
    double heat = 1.0 - clamp01(std::sqrt(u * u + v * v));
    static const RampStop ramp5[] = {{0.0, rgb(200, 70, 20)}, {0.4, rgb(255, 130, 40)}, {0.75, rgb(255, 220, 150)},
                                     {1.0, rgb(255, 255, 245)}};
    return ramp(ramp5, heat);
}

// Solar cells in a grid, dark blue with bright frames.
V3 solarColour(const Rect& r, int x, int y) {
    int cw = std::max(4, (r.x1 - r.x0) / 16), ch = std::max(4, (r.y1 - r.y0) / 8);
    int lx = (x - r.x0) % cw, ly = (y - r.y0) % ch;
    if (lx == 0 || ly == 0) return rgb(170, 170, 176);
    double sheen = ((x - r.x0) / cw + (y - r.y0) / ch) % 2 == 0 ? 1.0 : 0.85;
    return rgb(24, 40, 92) * sheen;
}

}  // namespace

Image paintHull(int w, int h, uint32_t seed, const HullStyle& style) {
    Image image(w, h);
    HullLayout layout = makeLayout(w, h, seed, style);
    LayoutMaps maps = rasterise(layout, w, h);
    Atlas atlas(w, h);
    Noise grime(seed ^ 0x6A1Eu, Noise::kTilePeriod);
    int band = atlas.hull.y1 - atlas.hull.y0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Region region = atlas.at(x, y);
            double dirt = 0.5 + 0.5 * grime.fbm(tileCoordinates(x, y, w, h, 0.5), 6);
            V3 c;
            switch (region) {
            case Region::Hull: {
                c = plateColour(layout.plates[static_cast<size_t>(maps.plateAt(x, y))], style, x, y, 1.0);
                int fromSpine = std::abs(y - (atlas.hull.y0 + band / 2));
                if (fromSpine < band / 40) c = style.trim * 0.9;  // a stripe along the spine
                double keel = std::min(y - atlas.hull.y0, atlas.hull.y1 - 1 - y) / (band * 0.12);
                c = c * (0.7 + 0.3 * clamp01(keel));  // darker, sooty keel
                break;
            }
            case Region::Plating:
                c = style.solarPlating ? solarColour(atlas.plating, x, y)
                                       : plateColour(layout.plates[static_cast<size_t>(maps.plateAt(x, y))], style, x, y, 1.05);
                break;
            case Region::Detail:
                c = plateColour(layout.plates[static_cast<size_t>(maps.plateAt(x, y))], style, x, y, 0.75);
                break;
            case Region::Engine: {
                int rib = (x - atlas.engine.x0) % std::max(6, w / 48);
                c = style.paint * 0.6 * (rib == 0 ? 0.5 : rib == 1 ? 1.2 : 1.0);
                double soot = (x - atlas.engine.x0 + 0.5) / (atlas.engine.x1 - atlas.engine.x0);
                c = c * (1.0 - 0.4 * soot * soot);
                break;
            }
            case Region::Glass: {
                double u = (x - atlas.glass.x0 + 0.5) / (atlas.glass.x1 - atlas.glass.x0);
                double v = (y - atlas.glass.y0 + 0.5) / (atlas.glass.y1 - atlas.glass.y0);
                double sheen = std::exp(-std::pow((u + v - 0.8) / 0.12, 2));
                c = V3(0.04, 0.07, 0.13) + V3(0.5, 0.6, 0.7) * (sheen * 0.5);
                break;
            }
            case Region::Glow:
                c = glowColour(atlas.glow, x, y);
                break;
            }
            if (region != Region::Glow && region != Region::Glass) c = c * (0.82 + 0.3 * dirt);
            int wi = maps.windowAt(x, y);
            if (wi >= 0) {
                const Rect& r = layout.windows[static_cast<size_t>(wi)].r;
                bool frame = x == r.x0 || y == r.y0;
                c = frame ? style.paint * 0.4 : V3(0.06, 0.07, 0.09) + style.windowLight * 0.08;
            }
            image.set(x, y, c);
        }
    return image;
}

Image paintHullLights(int w, int h, uint32_t seed, const HullStyle& style) {
    Image image(w, h);
    HullLayout layout = makeLayout(w, h, seed, style);
    LayoutMaps maps = rasterise(layout, w, h);
    Atlas atlas(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Region region = atlas.at(x, y);
            if (region == Region::Glow) {
                image.set(x, y, glowColour(atlas.glow, x, y));
                continue;
            }
            if (region == Region::Glass) {  // cockpits, bridges and blisters: lit from inside
                double u = (x - atlas.glass.x0 + 0.5) / (atlas.glass.x1 - atlas.glass.x0);
                image.set(x, y, style.windowLight * (0.22 + 0.2 * std::sin(u * kPi)));
                continue;
            }
            int wi = maps.windowAt(x, y);
            if (wi < 0) continue;
            const Window& win = layout.windows[static_cast<size_t>(wi)];
            if (!win.lit || x == win.r.x0 || y == win.r.y0) continue;  // the frame stays dark
            image.set(x, y, mix(style.windowLight, style.windowLight * V3(1.0, 0.85, 0.6), win.warmth * 0.6) * 0.95);
        }
    // Running lights: small soft dots, red and green.
    for (size_t i = 0; i < layout.beacons.size(); ++i) {
        auto [cx, cy] = layout.beacons[i];
        V3 c = i % 2 == 0 ? V3(1.0, 0.25, 0.2) : V3(0.3, 1.0, 0.4);
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                int x = cx + dx, y = cy + dy;
                if (x < atlas.hull.x0 || x >= atlas.hull.x1 || y < atlas.hull.y0 || y >= atlas.hull.y1) continue;
                image.add(x, y, c * std::exp(-(dx * dx + dy * dy) / 2.5));
            }
    }
    return image;
}

}  // namespace texgen

/*
 * Measures how far a pixel lies from lettering made of line segments. strokeDistance finds each
 * character in a fixed table, moves the pixel into that glyph's grid and keeps the smallest
 * distance over its segments, scaled back to pixels. textWidth uses the same placement, so callers
 * can position text before drawing it.
 */
#include "StrokeFont.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace texgen {
namespace {

struct Glyph {
    char c;
    // Polylines, each a list of points; a point with x < 0 ends a polyline.
    std::vector<double> points;
};

const std::vector<Glyph>& glyphs() {
    // Built on the first call and shared afterwards; the language makes this initialisation happen
    // once even with several threads.
    static const std::vector<Glyph> table = {
        {'A', {0, 0, 2, 6, 4, 0, -1, -1, 0.8, 2.4, 3.2, 2.4}},
        {'D', {0, 0, 0, 6, 3, 6, 4, 5, 4, 1, 3, 0, 0, 0}},
        {'G', {4, 5, 3, 6, 1, 6, 0, 5, 0, 1, 1, 0, 3, 0, 4, 1, 4, 3, 2, 3}},
        {'I', {2, 0, 2, 6}},
        {'L', {0, 6, 0, 0, 4, 0}},
        {'N', {0, 0, 0, 6, 4, 0, 4, 6}},
        {'O', {1, 0, 0, 1, 0, 5, 1, 6, 3, 6, 4, 5, 4, 1, 3, 0, 1, 0}},
        {'R', {0, 0, 0, 6, 3, 6, 4, 5, 4, 4, 3, 3, 0, 3, -1, -1, 2, 3, 4, 0}},
        {'T', {0, 6, 4, 6, -1, -1, 2, 6, 2, 0}},
        {'V', {0, 6, 2, 0, 4, 6}},
        {'3', {0, 6, 4, 6, 4, 0, 0, 0, -1, -1, 1, 3, 4, 3}},
    };
    return table;
}

double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay;
    double len2 = dx * dx + dy * dy;
    // Clamping t keeps the nearest point on the segment, which rounds the stroke ends. A segment
    // of zero length is measured as a point.
    double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0.0;
    double ex = px - (ax + t * dx), ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

double strokeDistance(const std::string& text, const TextPlacement& at, double x, double y) {
    // Stays at 1e9 when nothing is drawn, so empty text reads as very far away.
    double best = 1e9;
    for (size_t i = 0; i < text.size(); ++i) {
        auto g = std::find_if(glyphs().begin(), glyphs().end(), [&](const Glyph& e) { return e.c == text[i]; });
        // A character without a glyph still uses up its place, because the offset comes from its
        // index i.
        if (g == glyphs().end()) continue;
        double ox = at.left + i * at.advance * at.unit;
        // Into grid units, undoing the slant.
        double gy = (y - at.bottom) / at.unit;
        double gx = (x - ox) / at.unit - at.slant * gy;
        const std::vector<double>& p = g->points;
        for (size_t k = 0; k + 3 < p.size(); k += 2) {
            // Skips both segments that touch a break: in 'A' the third and fourth are dropped and
            // the crossbar is drawn.
            if (p[k] < 0 || p[k + 2] < 0) continue;
            best = std::min(best, segmentDistance(gx, gy, p[k], p[k + 1], p[k + 2], p[k + 3]) * at.unit);
        }
    }
    return best;
}

double textWidth(const std::string& text, const TextPlacement& at) {
    // The last glyph counts 4 units, not a full advance: two characters at the default advance
    // take 10 units. Empty text is handled apart because size() - 1 would wrap.
    return text.empty() ? 0.0 : ((text.size() - 1) * at.advance + 4.0) * at.unit;
}

}  // namespace texgen

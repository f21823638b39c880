// The clock's digit sheet: a 4 x 4 grid of cells holding 0 1 2 3 / 4 5 6 7 / 8 9 : AM / PM, the rest
// of the bottom row empty. Seven-segment digits, slightly slanted, bright on black with a soft glow;
// the 12-hour clock's marks are two smaller letters of the same strokes, standing on the digits' line.
// The glyphs are drawn 0.7 of a cell apart, so each digit stays inside the middle of its cell.
#include <algorithm>
#include <cmath>

#include "Painters.h"

namespace texgen {
namespace {

// Segments a to g of a seven-segment digit, as bits 0 to 6.
const int kSegmentsOf[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

struct Segment { double ax, ay, bx, by; };

// In cell-relative units, origin at the glyph's centre, y up; the digit is 0.44 wide and 0.7 high.
const Segment kSegments[7] = {
    {-0.17, 0.33, 0.17, 0.33},   // a: top
    {0.20, 0.30, 0.20, 0.03},    // b: top right
    {0.20, -0.03, 0.20, -0.30},  // c: bottom right
    {-0.17, -0.33, 0.17, -0.33}, // d: bottom
    {-0.20, -0.03, -0.20, -0.30},// e: bottom left
    {-0.20, 0.30, -0.20, 0.03},  // f: top left
    {-0.17, 0.0, 0.17, 0.0},     // g: middle
};

double segmentDistance(double px, double py, const Segment& s) {
    double dx = s.bx - s.ax, dy = s.by - s.ay;
    double t = std::clamp(((px - s.ax) * dx + (py - s.ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    double ex = px - (s.ax + t * dx), ey = py - (s.ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// The marks' letters, centred on their own origin: half width w, half height h.
double letterDistance(char letter, double x, double y) {
    const double w = letter == 'M' ? 0.12 : 0.09, h = 0.2;
    const Segment left{-w, -h, -w, h}, right{w, -h, w, h}, top{-w, h, w, h}, middle{-w, 0.0, w, 0.0};
    double best = std::min(segmentDistance(x, y, left), letter == 'P' ? segmentDistance(x, y, {w, h, w, 0.0})
                                                                     : segmentDistance(x, y, right));
    if (letter == 'M') {
        best = std::min({best, segmentDistance(x, y, {-w, h, 0.0, 0.0}), segmentDistance(x, y, {0.0, 0.0, w, h})});
    } else {
        best = std::min({best, segmentDistance(x, y, top), segmentDistance(x, y, middle)});
    }
    return best;
}

// "AM" (cell 11) or "PM" (cell 12), right of the cell's middle: as far from the digit before it as
// the digits are from each other.
double markDistance(int q, double x, double y) {
    const double baseline = -0.13;  // letters 0.4 high, standing on the digits' bottom
    return std::min(letterDistance(q == 11 ? 'A' : 'P', x + 0.11, y - baseline),
                    letterDistance('M', x - 0.23, y - baseline));
}

// Distance, in cell units, from a point to the glyph of cell q (0-9 digits, 10 the colon, 11 and 12
// the marks).
double glyphDistance(int q, double x, double y) {
    x -= 0.1 * y;  // slant
    double best = 1e9;
    if (q < 10) {
        for (int s = 0; s < 7; ++s)
            if (kSegmentsOf[q] & (1 << s)) best = std::min(best, segmentDistance(x, y, kSegments[s]));
    } else if (q == 10) {
        for (double dotY : {0.15, -0.15}) best = std::min(best, std::sqrt(x * x + (y - dotY) * (y - dotY)));
        best -= 0.02;
    } else {
        best = markDistance(q, x, y) + 0.01;  // the letters' strokes are a little thinner
    }
    return best;
}

}  // namespace

Image paintDigitSheet(int w, int h, uint32_t) {
    Image image(w, h);
    const double strokeHalf = 0.045;  // half the stroke width, in cell units
    int cell = w / 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int column = x / cell, row = y / cell;
            int q = row * 4 + column;
            if (q > 12) continue;
            // Cell-relative coordinates with y up, origin at the cell's centre.
            double cx = (x + 0.5 - column * cell) / cell - 0.5, cy = 0.5 - (y + 0.5 - row * cell) / cell;
            double d = glyphDistance(q, cx, cy) - strokeHalf;
            double px = d * cell;  // in pixels
            double core = std::clamp(0.5 - px, 0.0, 1.0);
            double glow = std::exp(-std::max(0.0, px) / 2.5) * 0.45;
            // The glow must end inside the cell: neighbouring cells never bleed into each other.
            double edge = std::min(std::min(cx + 0.5, 0.5 - cx), std::min(cy + 0.5, 0.5 - cy));
            glow *= std::clamp((edge - 0.03) / 0.08, 0.0, 1.0);
            V3 c = V3(0.85, 0.96, 1.0) * core + V3(0.25, 0.6, 1.0) * glow * (1 - core);
            image.set(x, y, c);
        }
    return image;
}

}  // namespace texgen

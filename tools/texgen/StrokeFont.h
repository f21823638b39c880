#pragma once
// A small stroke font for the title art and the loading corner: each glyph is a few line segments on
// a 4 x 6 grid, so text can be drawn at any size as a distance field with soft, glowing edges.
#include <string>

namespace texgen {

struct TextPlacement {
    double left;    // pixel x of the first glyph's left edge
    double bottom;  // pixel y of the baseline (y grows upwards)
    double unit;    // pixels per grid step: glyphs are 4 units wide and 6 high
    double advance = 6.0;  // grid steps from one glyph to the next
    double slant = 0.0;    // x shift per unit of height, for italics
};

// Distance in pixels from (x, y) (y up) to the nearest stroke of the text. Characters the font does
// not hold are left blank.
double strokeDistance(const std::string& text, const TextPlacement& placement, double x, double y);

// Width in pixels that the text takes.
double textWidth(const std::string& text, const TextPlacement& placement);

}  // namespace texgen

#pragma once
// Text drawn as line strips, for the author's lines over the picture (positions, faults): no texture,
// no font file, the same on every system and without a display. Letters are shown in their own case
// (paths as the files have them); small letters sit on the baseline, without descenders. A character
// without a glyph shows as '?'.
namespace vantor {

// Width of one character cell for glyphs `height` units high (the glyph is 4 wide and 6 high on a
// grid, with one column of space after it).
inline float strokeAdvance(float height) { return height * 5.0f / 6.0f; }

// Draws `text` with its first glyph's lower left corner at (x, y), in the current projection and
// colour, as GL_LINE_STRIPs.
void drawStrokeText(float x, float y, float height, const char* text);

}  // namespace vantor

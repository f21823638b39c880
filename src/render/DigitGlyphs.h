#pragma once
// Text drawn with the digit glyphs cut from the digit sheet: '0'-'9', ':' and the 12-hour clock's
// marks ';' (AM) and '<' (PM).
#include "platform/OpenGl.h"

namespace vantor {

constexpr int kDigitGlyphCount = 13;
constexpr float kDigitGlyphSize = 64.0f;
constexpr float kDigitGlyphAdvance = 44.8f;  // glyphs overlap: 0.7 of their width

// Compiles the 13 glyph lists over the sheet `digitTexture` into overlayResources.
void createDigitGlyphs(GLuint digitTexture);

// Moves the model-view matrix to (x, y) and draws one glyph per character; others are skipped.
void drawDigitText(float x, float y, const char* text);

}  // namespace vantor

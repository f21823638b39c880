/*
 * Compiles one display list per cell of a 4 x 4 digit sheet and draws text by calling them in
 * turn. Each list ends by moving the matrix one advance to the right, so the lists place
 * themselves one after another. createDigitGlyphs must run first with a GL context current; if no
 * lists could be made, the text is left out.
 */
#include "render/DigitGlyphs.h"

#include "render/OverlayResources.h"

namespace vantor {

void createDigitGlyphs(GLuint digitTexture) {
    overlayResources.digitTexture = digitTexture;
    overlayResources.firstDigitList = glGenLists(kDigitGlyphCount);
    if (overlayResources.firstDigitList == 0) return;
    glBindTexture(GL_TEXTURE_2D, digitTexture);
    for (int cell = 0; cell < kDigitGlyphCount; ++cell) {
        const float s = static_cast<float>(cell % 4) / 4.0f;
        // Rows count down from the top of the sheet: cell 10, ':', has s 0.5, top 0.5 and bottom
        // 0.25.
        const float top = 1.0f - static_cast<float>(cell / 4) / 4.0f;
        const float bottom = top - 0.25f;
        glNewList(overlayResources.firstDigitList + static_cast<GLuint>(cell), GL_COMPILE);
        glBegin(GL_QUADS);
        glTexCoord2f(s, bottom);
        glVertex2f(0.0f, 0.0f);
        glTexCoord2f(s + 0.25f, bottom);
        glVertex2f(kDigitGlyphSize, 0.0f);
        glTexCoord2f(s + 0.25f, top);
        glVertex2f(kDigitGlyphSize, kDigitGlyphSize);
        glTexCoord2f(s, top);
        glVertex2f(0.0f, kDigitGlyphSize);
        glEnd();
        glTranslatef(kDigitGlyphAdvance, 0.0f, 0.0f);
        glEndList();
    }
}

// The matrix stays moved afterwards, so the caller restores it. A skipped character leaves no gap.
void drawDigitText(float x, float y, const char* text) {
    glTranslatef(x, y, 0.0f);
    if (overlayResources.firstDigitList == 0) return;
    // Only the glyph cells are called: a stray character must never run some other display list.
    for (const char* c = text; *c != '\0'; ++c)
        if (*c >= '0' && *c < '0' + kDigitGlyphCount)
            glCallList(overlayResources.firstDigitList + static_cast<GLuint>(*c - '0'));
}

}  // namespace vantor

#include "render/AuthorLines.h"

#include <GL/gl.h>

#include <cstring>

#include "render/FlatModes.h"
#include "render/StrokeText.h"
#include "settings/Settings.h"

namespace vantor {

float authorLineHeight() {
    const float height = static_cast<float>(settings.Height) / 45.0f;
    return height < 10.0f ? 10.0f : height;
}

void drawAuthorLines(const AuthorLines& lines) {
    if (lines.count == 0) return;
    enterWholeWindowPixels();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glLoadIdentity();
    const float glyph = authorLineHeight();
    const float rowHeight = glyph * 1.8f;
    const float margin = glyph * 0.6f;
    float top = static_cast<float>(settings.Height);
    for (int i = 0; i < lines.count; ++i, top -= rowHeight) {
        const float width = margin * 2.0f + strokeAdvance(glyph) * static_cast<float>(strlen(lines.text[i]));
        glColor4f(0.0f, 0.0f, 0.0f, lines.fault[i] ? 0.8f : 0.55f);
        glBegin(GL_QUADS);
        glVertex2f(0.0f, top - rowHeight);
        glVertex2f(width, top - rowHeight);
        glVertex2f(width, top);
        glVertex2f(0.0f, top);
        glEnd();
        if (lines.fault[i])
            glColor4f(1.0f, 0.35f, 0.3f, 1.0f);
        else
            glColor4f(1.0f, 0.9f, 0.5f, 1.0f);
        drawStrokeText(margin, top - rowHeight + (rowHeight - glyph) * 0.5f, glyph, lines.text[i]);
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
    leaveScreenSpace();
}

}  // namespace vantor

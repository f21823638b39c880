#include "render/AuthorLines.h"

#include <cstring>

#include "platform/OpenGl.h"
#include "render/FlatModes.h"
#include "render/StrokeText.h"
#include "settings/Settings.h"

namespace vantor {
namespace {

// How much of the text goes into one row of `perRow` characters: a row that would end inside a word or
// number ends at the last space before it instead, unless the word alone is longer than the row.
size_t rowLength(const char* text, size_t length, size_t perRow) {
    if (length <= perRow) return length;
    for (size_t n = perRow; n > 0; --n)
        if (text[n] == ' ') return n;
    return perRow;
}

}  // namespace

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
    const float advance = strokeAdvance(glyph);
    // A line wider than the window goes on in the rows below it.
    const float usable = static_cast<float>(settings.Width) - 2.0f * margin;
    const size_t perRow = usable > advance ? static_cast<size_t>(usable / advance) : 1;
    char row[256];
    float top = static_cast<float>(settings.Height);
    for (int i = 0; i < lines.count; ++i) {
        const char* text = lines.text[i];
        for (size_t done = 0, length = strlen(text); done < length && top > 0.0f; top -= rowHeight) {
            size_t count = rowLength(text + done, length - done, perRow < sizeof row ? perRow : sizeof row - 1);
            memcpy(row, text + done, count);
            row[count] = '\0';
            const float width = margin * 2.0f + advance * static_cast<float>(count);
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
            drawStrokeText(margin, top - rowHeight + (rowHeight - glyph) * 0.5f, glyph, row);
            for (done += count; done < length && text[done] == ' ';) ++done;
        }
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
    leaveScreenSpace();
}

}  // namespace vantor

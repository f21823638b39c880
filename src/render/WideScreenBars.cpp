#include "render/WideScreenBars.h"

#include "platform/OpenGl.h"

#include "render/FlatModes.h"
#include "settings/Settings.h"

namespace vantor {

void drawWideScreenBars() {
    // Laid out in window pixels rather than on the virtual 800 x 600 screen, so the bars' edges fall on
    // the band's edges even where an eighth of the height is not a whole number of rows.
    enterWholeWindowPixels();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glLoadIdentity();
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    const float width = static_cast<float>(settings.Width);
    const float bandBottom = static_cast<float>(settings.ViewPortBottom);
    const float bandTop = static_cast<float>(settings.ViewPortBottom + settings.ViewPortHeight);
    const float top = static_cast<float>(settings.Height);
    glBegin(GL_QUADS);
    glVertex2f(0.0f, 0.0f);
    glVertex2f(width, 0.0f);
    glVertex2f(width, bandBottom);
    glVertex2f(0.0f, bandBottom);
    glVertex2f(0.0f, top);
    glVertex2f(width, top);
    glVertex2f(width, bandTop);
    glVertex2f(0.0f, bandTop);
    glEnd();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
    leaveScreenSpace();
}

}  // namespace vantor

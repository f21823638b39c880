/*
 * Switches between the 3D view and flat drawing over the whole window, in proportional units or in
 * pixels. Each enter call sets projection and viewport together, and leaveScreenSpace must follow
 * it to undo both.
 */
#include "render/FlatModes.h"

#include "platform/OpenGl.h"

#include "objects/WindowPixels.h"
#include "render/OpenGlSetup.h"
#include "settings/Settings.h"

namespace vantor {
namespace {

void wholeWindowViewport() { glViewport(0, 0, static_cast<GLsizei>(settings.Width), static_cast<GLsizei>(settings.Height)); }

}  // namespace

float screenSpaceWidth() {
    if (settings.Height == 0) return 800.0f;
    // 1920 x 1080 gives 1066.7 units and 1280 x 960 gives 800; a height of 0 never reaches this
    // division.
    return 600.0f * static_cast<float>(settings.Width) / static_cast<float>(settings.Height);
}

void enterProportionalScreenSpace() {
    enterFlatProjection(screenSpaceWidth(), 0.0, 600.0);
    wholeWindowViewport();
}

void enterWholeWindowPixels() {
    enterFlatProjection(settings.Width, 0.0, settings.Height);
    wholeWindowViewport();
}

void leaveScreenSpace() {
    leaveFlatProjection();
    setMainViewport();
}

void fillWindowRectangle() {
    const float width = static_cast<float>(settings.Width);
    const float height = static_cast<float>(settings.Height);
    glBegin(GL_QUADS);
    glVertex2f(0.0f, 0.0f);
    glVertex2f(width, 0.0f);
    glVertex2f(width, height);
    glVertex2f(0.0f, height);
    glEnd();
}

}  // namespace vantor

#include "render/FlatModes.h"

#include <GL/gl.h>

#include "render/OpenGlSetup.h"
#include "settings/Settings.h"

namespace vantor {
namespace {

void enterFlat(double right, double bottom, double top) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, right, bottom, top, -1.0, 1.0);
}

void pushIdentityModelView() {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void popBoth() {
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void wholeWindowViewport() { glViewport(0, 0, static_cast<GLsizei>(settings.Width), static_cast<GLsizei>(settings.Height)); }

}  // namespace

float screenSpaceWidth() {
    if (settings.Height == 0) return 800.0f;
    return 600.0f * static_cast<float>(settings.Width) / static_cast<float>(settings.Height);
}

void enterProportionalScreenSpace() {
    enterFlat(screenSpaceWidth(), 0.0, 600.0);
    wholeWindowViewport();
    pushIdentityModelView();
}

void enterWholeWindowPixels() {
    enterFlat(settings.Width, 0.0, settings.Height);
    wholeWindowViewport();
    pushIdentityModelView();
}

void leaveScreenSpace() {
    popBoth();
    setMainViewport();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
}

void enterWindowPixels() {
    enterFlat(settings.Width, settings.ViewPortBottom, settings.ViewPortTop);
    pushIdentityModelView();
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

void leaveWindowPixels() {
    popBoth();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
}

}  // namespace vantor

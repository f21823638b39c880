/*
 * Switches GL into flat two-dimensional drawing and back, with each enter paired with one leave.
 */
#include "objects/WindowPixels.h"

#include "platform/OpenGl.h"

#include "settings/Settings.h"

namespace vantor {

void enterFlatProjection(double right, double bottom, double top) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // glOrtho multiplies the current matrix, hence the identity loaded first.
    glOrtho(0.0, right, bottom, top, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void leaveFlatProjection() {
    // Pops the model-view matrix, so that matrix mode must be current on entry.
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
}

void enterWindowPixels() { enterFlatProjection(settings.Width, settings.ViewPortBottom, settings.ViewPortTop); }

void leaveWindowPixels() { leaveFlatProjection(); }

}  // namespace vantor

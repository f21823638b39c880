#include "objects/CameraRelativeProjection.h"

#include "platform/OpenGl.h"
#include "settings/Settings.h"

namespace vantor {

void loadCameraRelativeFrustum(float fov) {
    glLoadIdentity();
    // The main view's half-extents at its near plane, as the display mode set them.
    const double x = fov * settings.FrustumX, y = fov * settings.FrustumY;
    glFrustum(-x, x, -y, y, 1.0, 1000.0);
}

void pushCameraRelativeProjection(float fov) {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    loadCameraRelativeFrustum(fov);
    glMatrixMode(GL_MODELVIEW);
}

void popCameraRelativeProjection() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

}  // namespace vantor

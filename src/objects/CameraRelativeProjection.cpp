#include "objects/CameraRelativeProjection.h"

#include "platform/OpenGl.h"

namespace vantor {

void loadCameraRelativeFrustum(float fov, const Camera& camera) {
    glLoadIdentity();
    const double x = fov * camera.frustumX(), y = fov * camera.frustumY();
    glFrustum(-x, x, -y, y, 1.0, 1000.0);
}

void pushCameraRelativeProjection(float fov, const Camera& camera) {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    loadCameraRelativeFrustum(fov, camera);
    glMatrixMode(GL_MODELVIEW);
}

void popCameraRelativeProjection() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

}  // namespace vantor

#include "objects/Billboard.h"

#include "platform/OpenGl.h"

#include "math/Random.h"
#include "objects/CameraRelativeProjection.h"
#include "objects/FacingSprite.h"
#include "objects/ParentFrame.h"

namespace vantor {

void Billboard::Draw(const Camera& camera) {
    if (parentHidden(parent)) return;
    glPushMatrix();
    if (env) {
        // World axes: the billboard keeps a fixed direction from the camera, like a star.
        position = camera.eyePoint + offset;
        pushCameraRelativeProjection(fov);
    }
    if (parent != nullptr) position = pointOnParent(*parent, offset);
    glTranslatef(position.x, position.y, position.z);

    if (!fixedOrientation) {
        const ScreenAxes axes = readScreenAxes();
        quadRight = axes.right;
        quadUp = axes.up;
    }
    const Vec3 s = quadRight * xy;
    const Vec3 n = cross(quadRight, quadUp);
    glRotatef(spinAngle, n.x, n.y, n.z);

    // Untextured billboards share the texture the object before them left bound.
    if (hasTexture) glBindTexture(GL_TEXTURE_2D, texture);
    glDisable(GL_LIGHTING);
    glDepthMask(GL_FALSE);
    if (parent != nullptr)
        glColor4f(color.x, color.y, color.z, alpha + 0.3f * (static_cast<float>(randomInt()) / 32767.0f));
    else
        glColor4f(1.0f, 1.0f, 1.0f, alpha);
    if (!inDarkPhase()) drawFacingQuad(s, quadUp, size);
    glDepthMask(GL_TRUE);
    glEnable(GL_LIGHTING);

    if (env) popCameraRelativeProjection();
    glPopMatrix();
}

}  // namespace vantor

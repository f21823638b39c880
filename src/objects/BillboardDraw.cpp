#include "objects/Billboard.h"

#include "platform/OpenGl.h"

#include "math/Random.h"
#include "objects/CameraRelativeProjection.h"
#include "objects/FacingSprite.h"
#include "objects/ParentFrame.h"

namespace vantor {

namespace {

// A billboard on a parent flickers: its alpha takes one random draw a frame.
float flickerDraw() { return 0.3f * (static_cast<float>(randomInt()) / 32767.0f); }

}  // namespace

void Billboard::place(const Camera& camera) {
    // World axes: the billboard keeps a fixed direction from the camera, like a star.
    if (env) position = camera.eyePoint + offset;
    if (parent != nullptr) position = pointOnParent(*parent, offset);
}

void Billboard::SkipDraw(const Camera& camera) {
    if (parentHidden(parent)) return;
    place(camera);
    if (parent != nullptr) flickerDraw();
}

void Billboard::DrawWarmUp(const Camera& camera, bool) {
    const Vec3 keptPosition = position, keptRight = quadRight, keptUp = quadUp;
    Draw(camera);
    position = keptPosition;
    quadRight = keptRight;
    quadUp = keptUp;
}

void Billboard::Draw(const Camera& camera) {
    if (parentHidden(parent)) return;
    glPushMatrix();
    place(camera);
    if (env) pushCameraRelativeProjection(fov);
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
        glColor4f(color.x, color.y, color.z, alpha + flickerDraw());
    else
        glColor4f(1.0f, 1.0f, 1.0f, alpha);
    if (!inDarkPhase()) drawFacingQuad(s, quadUp, size);
    glDepthMask(GL_TRUE);
    glEnable(GL_LIGHTING);

    if (env) popCameraRelativeProjection();
    glPopMatrix();
}

}  // namespace vantor

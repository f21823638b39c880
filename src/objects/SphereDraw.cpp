#include "objects/Sphere.h"

#include "platform/OpenGl.h"

#include "objects/CameraRelativeProjection.h"

namespace vantor {

void Sphere::SkipDraw(const Camera& camera) {
    if (env) position = camera.position;
}

void Sphere::Draw(const Camera& camera) {
    glPushMatrix();
    if (env) {
        // A backdrop is centred on the eye and drawn without depth, so it lies behind everything.
        position = camera.eyePoint;
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        pushCameraRelativeProjection(fov);
    }
    if (light) glDisable(GL_LIGHTING);
    glTranslatef(position.x, position.y, position.z);

    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glScalef(tiling, tiling, 1.0f);
    glMatrixMode(GL_MODELVIEW);

    glRotatef(orientAngle, orientAxis.x, orientAxis.y, orientAxis.z);
    glRotatef(spinAngle, spinAxis.x, spinAxis.y, spinAxis.z);
    // Without a texture of its own the sphere shows whatever the object before it left bound.
    if (hasTexture) glBindTexture(GL_TEXTURE_2D, texture);

    if (alpha < 1.0f) {
        glColor4f(1.0f, 1.0f, 1.0f, alpha);
        // A self-luminous layer keeps the standing (source alpha, one): it adds in proportion to alpha.
        if (!light) glBlendFunc(GL_SRC_COLOR, GL_ONE);
        if (!env) glEnable(GL_CULL_FACE);
    } else {
        glDisable(GL_BLEND);
        glEnable(GL_COLOR_MATERIAL);
        if (!env) glEnable(GL_CULL_FACE);
        glColor3f(1.0f, 1.0f, 1.0f);
    }
    glScalef(radius, radius, radius);
    glCallList(geometryList);

    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_BLEND);
    if (env) {
        position = camera.position;
        popCameraRelativeProjection();
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
    }
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);

    glEnable(GL_LIGHTING);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDisable(GL_CULL_FACE);
    glPopMatrix();
}

}  // namespace vantor

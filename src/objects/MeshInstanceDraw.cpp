#include "objects/MeshInstance.h"

#include "platform/OpenGl.h"

#include "assets/GlExtensions.h"
#include "objects/ViewCulling.h"
#include "settings/Settings.h"

namespace vantor {

namespace {

bool multiTextureAvailable() { return settings.MultiTexture && glExtensions.activeTexture != nullptr; }

}  // namespace

void MeshInstance::Draw(const Camera& camera) { draw(camera, false); }

void MeshInstance::DrawWarmUp(const Camera& camera, bool) { draw(camera, true); }

void MeshInstance::draw(const Camera& camera, bool outOfViewSent) {
    // Hidden instances bind nothing either, so a following "\tprev" instance keeps an earlier texture.
    if (!active) return;
    const bool multiTexture = multiTextureAvailable();
    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);
    if (camera.fogEnabled) glEnable(GL_FOG);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);

    // Model X along look, Y along right, Z along look x right, as given (not normalised).
    const Vec3 z = cross(look, right);
    const GLfloat frame[16] = {look.x, look.y, look.z, 0.0f, right.x, right.y, right.z, 0.0f,
                               z.x,    z.y,    z.z,    0.0f, 0.0f,    0.0f,    0.0f,    1.0f};
    glMultMatrixf(frame);
    glRotatef(orientAngle, orientAxis.x, orientAxis.y, orientAxis.z);
    glScalef(scale, scale, scale);
    glColor3f(1.0f, 1.0f, 1.0f);

    if (multiTexture) glExtensions.activeTexture(GL_TEXTURE0_ARB);
    glEnable(GL_TEXTURE_2D);
    if (hasTexture) glBindTexture(GL_TEXTURE_2D, texture);
    if (multiTexture) {
        glExtensions.activeTexture(GL_TEXTURE1_ARB);
        glEnable(GL_TEXTURE_2D);
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        if (chrome) {
            // A reflection: the second layer is looked up by the view direction, not the mesh's coordinates.
            glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
            glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
            glEnable(GL_TEXTURE_GEN_S);
            glEnable(GL_TEXTURE_GEN_T);
        } else {
            glScalef(tiling, tiling, 1.0f);
        }
        glMatrixMode(GL_MODELVIEW);
        if (hasDetailTexture) glBindTexture(GL_TEXTURE_2D, detailTexture);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, light ? GL_ADD : GL_MODULATE);
    }

    if (metal) {
        const GLfloat specular[] = {0.4f, 0.4f, 0.4f, 1.0f};
        glDisable(GL_COLOR_MATERIAL);
        glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
        glMaterialf(GL_FRONT, GL_SHININESS, 19.6f);
        glEnable(GL_LIGHT0);
    }
    // Out of view the triangles would all be clipped away: the state above is still set, as later
    // objects draw with it, but the list's vertices are not sent.
    if (outOfViewSent || !outsideCurrentView(geometryReach)) glCallList(geometryList);
    if (metal) glDisable(GL_LIGHT0);

    glEnable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    if (multiTexture) {
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        glExtensions.activeTexture(GL_TEXTURE0_ARB);
        glDisable(GL_TEXTURE_2D);
        glExtensions.activeTexture(GL_TEXTURE1_ARB);
        glDisable(GL_TEXTURE_2D);
        glExtensions.activeTexture(GL_TEXTURE0_ARB);
        glEnable(GL_TEXTURE_2D);
    }
    glDisable(GL_FOG);
    glDisable(GL_CULL_FACE);
    glPopMatrix();
}

}  // namespace vantor

#include "objects/FacingSprite.h"

#include <GL/gl.h>

namespace vantor {

ScreenAxes readScreenAxes() {
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    return {{m[0], m[4], m[8]}, {m[1], m[5], m[9]}};
}

void drawFacingQuad(const Vec3& s, const Vec3& u, float k) {
    const Vec3 a = (-s - u) * k, b = (s - u) * k, d = (-s + u) * k, e = (s + u) * k;
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(a.x, a.y, a.z);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(b.x, b.y, b.z);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(d.x, d.y, d.z);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(e.x, e.y, e.z);
    glEnd();
}

void emitFacingQuadAt(const Vec3& centre, const Vec3& s, const Vec3& u, float k) {
    const Vec3 a = centre + (-s - u) * k, b = centre + (s - u) * k, d = centre + (-s + u) * k,
               e = centre + (s + u) * k;
    // The strip's triangles, a b d and d b e.
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(a.x, a.y, a.z);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(b.x, b.y, b.z);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(d.x, d.y, d.z);
    glVertex3f(d.x, d.y, d.z);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(b.x, b.y, b.z);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(e.x, e.y, e.z);
}

}  // namespace vantor

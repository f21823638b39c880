#include "objects/FacingSprite.h"

#include "platform/OpenGl.h"

#include <initializer_list>

namespace vantor {

ScreenAxes readScreenAxes() {
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    return {{m[0], m[4], m[8]}, {m[1], m[5], m[9]}};
}

namespace {

// A corner of the quad with its texture coordinate: 0 is (0, 0), 1 is (1, 0), 2 is (0, 1), 3 is (1, 1).
void corner(int which, const Vec3& centre, const Vec3& s, const Vec3& u, float k) {
    const float ts = static_cast<float>(which & 1), tt = static_cast<float>(which >> 1);
    const Vec3 p = centre + (s * (ts * 2.0f - 1.0f) + u * (tt * 2.0f - 1.0f)) * k;
    glTexCoord2f(ts, tt);
    glVertex3f(p.x, p.y, p.z);
}

}  // namespace

void drawFacingQuad(const Vec3& s, const Vec3& u, float k) {
    glBegin(GL_TRIANGLE_STRIP);
    for (int which : {0, 1, 2, 3}) corner(which, Vec3(), s, u, k);
    glEnd();
}

void emitFacingQuadAt(const Vec3& centre, const Vec3& s, const Vec3& u, float k) {
    // The strip's triangles, 0 1 2 and 2 1 3.
    for (int which : {0, 1, 2, 2, 1, 3}) corner(which, centre, s, u, k);
}

}  // namespace vantor

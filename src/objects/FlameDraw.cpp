#include "objects/Flame.h"

#include "platform/OpenGl.h"

#include "math/Interpolation.h"
#include "math/Random.h"
#include "objects/FacingSprite.h"

namespace vantor {

namespace {

constexpr int kQuads = 30;

// A parent without a frame (a sphere never sets its look and right vectors) gives the trail no
// direction to stream in.
bool hasFrame(const SceneObject& parent) {
    const Vec3 z = cross(parent.look, parent.right);
    return z.x != 0.0f || z.y != 0.0f || z.z != 0.0f;
}

bool burns(const SceneObject* parent) { return parent != nullptr && parent->active && hasFrame(*parent); }

// Each quad's flicker is one random draw.
float quadOpacity() { return 0.5f - static_cast<float>(randomInt()) / 32767.0f * 0.3f; }

}  // namespace

void Flame::SkipDraw(const Camera&) {
    if (!burns(parent)) return;
    for (int i = 0; i < kQuads; ++i) quadOpacity();
}

void Flame::Draw(const Camera&) {
    if (!burns(parent)) return;
    glPushMatrix();
    // Hidden behind nearer solid geometry, but hiding nothing itself.
    glDepthMask(GL_FALSE);

    const Vec3& l = parent->look;
    const Vec3& r = parent->right;
    const Vec3 z = cross(l, r);
    glTranslatef(parent->position.x, parent->position.y, parent->position.z);
    const GLfloat frame[16] = {l.x, l.y, l.z, 0.0f, r.x, r.y, r.z, 0.0f, z.x, z.y, z.z, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    glMultMatrixf(frame);
    const ScreenAxes axes = readScreenAxes();

    glDisable(GL_LIGHTING);
    // Without a texture of its own the flame burns with the one bound before it.
    if (hasTexture) glBindTexture(GL_TEXTURE_2D, texture);
    glTranslatef(orient.z, orient.x, orient.y);
    for (int i = 0; i < kQuads; ++i) {
        const float opacity = quadOpacity();
        const float f = static_cast<float>(i) / kQuads;
        const Vec3 colour = colorFrom + (colorTo - colorFrom) * f;
        glColor4f(colour.x, colour.y, colour.z, opacity);
        const float k = easeInOut(1.0f - f, 0.1f, 0.8f) * 2.0f * size;
        drawFacingQuad(axes.right, axes.up, k);
        glTranslatef(-offset, 0.0f, 0.0f);
    }

    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
    glDepthMask(GL_TRUE);
    glPopMatrix();
}

}  // namespace vantor

#include "objects/Flare.h"

#include "platform/OpenGl.h"

#include <cmath>

#include "objects/CameraRelativeProjection.h"
#include "objects/ParentFrame.h"
#include "objects/WindowPixels.h"
#include "settings/Settings.h"

namespace vantor {

namespace {

// The ten lens ghosts along the line from the source (k 0) through the screen centre (k 1): position,
// size factor and lens image.
struct LensGhost {
    float k;
    float s;
    int image;
};
constexpr LensGhost kLensGhosts[10] = {
    {-0.05f, 1.0f, 2}, {0.21f, 0.1f, 0}, {0.32f, 0.5f, 2}, {0.7f, 0.1f, 2},  {0.85f, 0.2f, 2},
    {0.89f, 0.03f, 1}, {1.21f, 0.05f, 2}, {1.39f, 0.2f, 0}, {1.44f, 0.1f, 2}, {1.8f, 0.4f, 2},
};

// The unit vector along v, or zero for a zero vector (no direction to compare with).
Vec3 directionOf(const Vec3& v) {
    const float n = length(v);
    return n > 0.0f ? v / n : Vec3();
}

void drawPixelQuad(float left, float bottom, float right, float top) {
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(left, bottom);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(left, top);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(right, top);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(right, bottom);
    glEnd();
}

bool insideWindow(int x, int y) {
    return x >= 0 && y >= 0 && x < static_cast<int>(settings.Width) && y < static_cast<int>(settings.Height);
}

// The depth already drawn at the window pixel; 0 outside the window.
float depthAt(double wx, double wy) {
    const int x = static_cast<int>(wx), y = static_cast<int>(wy);
    if (!insideWindow(x, y)) return 0.0f;
    GLfloat depth = 0.0f;
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    return depth;
}

// The sprite in window pixels at (wx, wy): brightened by "focus", turned by the spin and "orient".
void drawSprite(const Flare& flare, const Camera& camera, const Vec3& sourceDirection, float wx, float wy) {
    enterWindowPixels();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    float brightness = 1.0f;
    if (flare.hasFocus) {
        // A zero offset names no direction; the source's own direction from the camera does.
        const Vec3 towards = directionOf(length(flare.offset) > 0.0f ? flare.offset : sourceDirection);
        brightness = (dot(towards, camera.viewDirection) - flare.focus) / (1.0f - flare.focus);
        if (!(brightness >= 0.0f)) brightness = 0.0f;
    }
    glColor4f(1.0f, 1.0f, 1.0f, brightness * flare.intensity);
    glTranslatef(wx, wy, 0.0f);
    glRotatef(flare.spinAngle, 0.0f, 0.0f, 1.0f);
    if (flare.hasOrientPoint) {
        const Vec3 centre(static_cast<float>(settings.Width / 2), static_cast<float>(settings.Height / 2), 0.0f);
        glRotatef(90.0f * dot(directionOf(Vec3(wx, wy, 0.0f)), directionOf(flare.orientPoint - centre)), 0.0f, 0.0f,
                  1.0f);
    }
    const float w = flare.size * flare.xy, h = flare.size;
    drawPixelQuad(-w, -h, w, h);
    leaveWindowPixels();
}

// The ten ghosts on the line from the source at (wx, wy) through the screen centre. They keep their
// faint alpha whatever the sprite's brightness.
void drawLensGhosts(const Flare& flare, float wx, float wy) {
    const float ax = static_cast<float>(settings.Width / 2) - wx;
    const float ay = static_cast<float>(settings.Height / 2) - wy;
    enterWindowPixels();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    for (int i = 0; i < 10; ++i) {
        const LensGhost& ghost = kLensGhosts[i];
        const unsigned image = flare.lensTextures[ghost.image];
        // A lens image that did not load is left out rather than drawn as a plain square.
        if (image == 0) continue;
        glDisable(GL_LIGHTING);
        glBindTexture(GL_TEXTURE_2D, image);
        glColor4f(0.5f, 0.5f, static_cast<float>(i) / 10.0f, 0.2f);
        const float px = wx + ghost.k * ax, py = wy + ghost.k * ay, h = flare.lensSize * ghost.s;
        drawPixelQuad(px - h, py - h, px + h, py + h);
    }
    leaveWindowPixels();
}

}  // namespace

void Flare::place(const Camera& camera) {
    if (env) position = camera.eyePoint + offset;
    if (parent != nullptr) position = pointOnParent(*parent, offset);
}

bool Flare::projectSource(const Camera& camera, SourcePoint* point) {
    place(camera);
    GLdouble modelView[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    if (env) loadCameraRelativeFrustum(fov);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (gluProject(position.x, position.y, position.z, modelView, projection, viewport, &point->x, &point->y,
                   &point->z) != GL_TRUE)
        return false;
    // An env source is infinitely far: only the empty far plane lets it through.
    if (env) point->z = 1.0;
    point->direction = env ? offset : position - camera.position;
    if (dot(directionOf(point->direction), camera.viewDirection) < 0.0f) point->z = 1000.0;  // behind the camera
    return true;
}

bool Flare::depthReadPixel(const Camera& camera, int* x, int* y) {
    SourcePoint source;
    if (parentHidden(parent) || !projectSource(camera, &source)) return false;
    *x = static_cast<int>(source.x);
    *y = static_cast<int>(source.y);
    return true;
}

void Flare::SkipDraw(const Camera& camera) {
    if (parentHidden(parent)) return;
    place(camera);
    visibilityKnown = false;
}

void Flare::DrawWarmUp(const Camera& camera, bool flaresLit) {
    const Vec3 keptPosition = position;
    const float keptIntensity = intensity;
    const bool keptVisible = sourceVisible, keptKnown = visibilityKnown;
    if (flaresLit) intensity = 1.0f;
    Draw(camera);
    position = keptPosition;
    intensity = keptIntensity;
    sourceVisible = keptVisible;
    visibilityKnown = keptKnown;
}

void Flare::Draw(const Camera& camera) {
    if (parentHidden(parent)) return;
    // Bound even when the flare ends up not drawn: untextured objects after it inherit the texture.
    if (hasTexture) glBindTexture(GL_TEXTURE_2D, texture);
    SourcePoint source;
    if (!projectSource(camera, &source)) return;
    // Only the rows of the 3D band are tested, not the columns.
    const double y0 = settings.ViewPortBottom, y1 = settings.ViewPortTop;
    sourceVisible = depthAt(source.x, source.y) >= source.z && y0 < source.y && source.y < y1;
    if (inFlickerDark()) sourceVisible = false;
    visibilityKnown = true;

    if (intensity > 0.0f) {
        const float x = static_cast<float>(source.x), y = static_cast<float>(source.y);
        drawSprite(*this, camera, source.direction, x, y);
        if (lensEffect) drawLensGhosts(*this, x, y);
        glEnable(GL_LIGHTING);
    }
}

}  // namespace vantor

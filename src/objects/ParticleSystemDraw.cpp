#include "objects/ParticleSystem.h"

#include "platform/OpenGl.h"

#include "math/Interpolation.h"
#include "math/Random.h"
#include "objects/FacingSprite.h"

namespace vantor {

namespace {

// Specks stay put between these distances from the camera; outside them they are placed afresh.
constexpr float kDustFar = 160.1f;
constexpr float kDustNear = 30.9f;

// A sprite turned in the screen plane about the screen's normal.
void drawSpunSpriteAt(const Vec3& p, float spinDegrees, const Vec3& normal, const ScreenAxes& axes, float size) {
    glPushMatrix();
    glTranslatef(p.x, p.y, p.z);
    glRotatef(spinDegrees, normal.x, normal.y, normal.z);
    drawFacingQuad(axes.right, axes.up, size);
    glPopMatrix();
}

// The galaxy modes draw over everything without depth or lighting, additively.
void beginGlowingSprites(unsigned texture) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_ALPHA_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Back to the standing state of the object passes, lighting and alpha test included: an object later in
// the pass (a planet after a galaxy's ring) is drawn lit, as everywhere else.
void endGlowingSprites() {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_ALPHA_TEST);
}

bool isZero(const Vec3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

// Each speck stays fixed in space until the camera leaves it behind or comes too close; then it is
// placed afresh around the camera. Drifts are per frame, not per second. Drawn or not, every frame
// moves the specks once.
void moveDust(ParticleSystem& dust, const Vec3& c) {
    for (int i = 0; i < dust.count; ++i) {
        Vec3& p = dust.positions[i];
        p += dust.velocities[i];
        dust.velocities[i] += dust.accelerations[i];
        const float d = length(p - c);
        if (d > kDustFar || d < kDustNear) {
            const Vec3 direction = randomDirection();
            const float r = static_cast<float>(randomInt()) / 32767.0f;
            p = c + direction * (r * 10.0f + 100.0f);
            dust.velocities[i] = Vec3();
            dust.accelerations[i] = Vec3();
            randomInt();  // a lifetime, as at creation: drawn, never kept
        }
    }
}

// Specks brighter the nearer they are, drawn where they stand (from speck `first` on), then moved.
void drawDust(ParticleSystem& dust, const Camera& camera, const ScreenAxes& axes, int first) {
    const Vec3& c = camera.position;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glBindTexture(GL_TEXTURE_2D, dust.texture);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    // All specks in one draw: a matrix change per speck would make the driver draw each on its own.
    glBegin(GL_TRIANGLES);
    for (int i = first; i < dust.count; ++i) {
        const Vec3& p = dust.positions[i];
        // Brightest 40 units away, black (invisible when added) from 150.
        const float e = easeInOut((length(p - c) - 40.0f) / 110.0f, 0.2f, 0.2f);
        glColor4f(1.0f - e, 1.0f - e, 1.0f - e, 0.8f);
        emitFacingQuadAt(p, axes.right, axes.up, dust.size);
    }
    glEnd();
    moveDust(dust, c);
    glDepthMask(GL_TRUE);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
}

// Standing still along the segment, fading in from point1 towards point2, each sprite turning ten
// times per cycle; from sprite `first` on.
void drawLine(const ParticleSystem& line, const ScreenAxes& axes, const Vec3& normal, float phi, int first) {
    for (int i = first; i < line.count; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(line.count);
        glColor4f(1.0f, 1.0f, 1.0f, f);
        drawSpunSpriteAt(line.point1 + (line.point2 - line.point1) * f, 1800.0f * (2.0f * phi + f), normal, axes,
                         line.size);
    }
}

// Evenly spaced on the circle of point1 about the axis (the inherited right) through point2; the ring
// turns once per cycle. Without an axis it cannot turn, and every sprite stays at point1. From sprite
// `first` on.
void drawCircle(const ParticleSystem& ring, const ScreenAxes& axes, const Vec3& normal, float phi, int first) {
    const bool turns = !isZero(ring.right);
    for (int i = first; i < ring.count; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(ring.count);
        Vec3 p = ring.point1;
        if (turns) rotateAround(p, ring.right, ring.point2, 360.0f * (f + phi));
        glColor4f(1.0f, 1.0f, 1.0f, 0.15f);
        drawSpunSpriteAt(p, ring.baseAngle + 1800.0f * phi + 1080.0f * (f + phi), normal, axes, ring.size);
    }
}

}  // namespace

void ParticleSystem::SkipDraw(const Camera& camera) {
    if (mode == kDust) moveDust(*this, camera.position);
}

void ParticleSystem::Draw(const Camera& camera) { drawFrom(camera, 0); }

void ParticleSystem::DrawUnseen(const Camera& camera) { drawFrom(camera, count > 0 ? count - 1 : 0); }

void ParticleSystem::DrawWarmUp(const Camera& camera, bool) {
    if (mode != kDust) {
        DrawUnseen(camera);
        return;
    }
    const std::vector<Vec3> keptPositions = positions, keptVelocities = velocities, keptAccelerations = accelerations;
    DrawUnseen(camera);
    positions = keptPositions;
    velocities = keptVelocities;
    accelerations = keptAccelerations;
}

void ParticleSystem::drawFrom(const Camera& camera, int first) {
    if (mode != kDust && mode != kLine && mode != kCircle) return;
    const ScreenAxes axes = readScreenAxes();
    if (mode == kDust) {
        drawDust(*this, camera, axes, first);
        return;
    }
    // Sprites spin about the screen's normal. Without a positive period the cycle stands at its start.
    const Vec3 normal = cross(axes.right, axes.up);
    const float phi = cycleFraction();
    beginGlowingSprites(texture);
    if (mode == kLine)
        drawLine(*this, axes, normal, phi, first);
    else
        drawCircle(*this, axes, normal, phi, first);
    endGlowingSprites();
}

}  // namespace vantor

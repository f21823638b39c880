// Particle systems drawn headless: sprites along a line and on a turning circle, and the space dust
// placed afresh around the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "assets/TextureUpload.h"
#include "math/Interpolation.h"
#include "objects/FacingSprite.h"
#include "objects/ParticleSystem.h"
#include "unit/ObjectDrawBench.h"

namespace vantor {
namespace {

using testing::Screen;

class ParticleDrawTest : public testing::ObjectDrawTest {};

TEST_F(ParticleDrawTest, LineSpritesFadeInAlongTheSegmentWithNoneAtItsEnd) {
    open(Screen{200, 150});
    load("line.txt", world_);  // four sprites from x -20 to 20
    drawFrame();
    struct Case {
        float x;
        int brightness;  // alpha i/4 of white, added to black
    };
    const Case cases[] = {{-20, 0}, {-10, 64}, {0, 128}, {10, 191}, {20, 0}, {-15, 0}, {15, 0}};
    for (const Case& c : cases) {
        const testing::Rgba seen = atPoint({c.x, 0, -50});
        EXPECT_NEAR(seen.r, c.brightness, 6) << "at x " << c.x;
    }
}

TEST_F(ParticleDrawTest, CircleSpritesTurnTheWayOfTheOrbit) {
    open(Screen{200, 200});
    load("circle.txt", world_);  // three sprites about +y through the origin, starting at (-20, 0, 0)
    step(2.0);                   // an eighth of the 16 s cycle: 45 degrees on
    camera_.eyePoint = camera_.position = {0, 100, 0};
    camera_.viewDirection = {0, -1, 0};
    camera_.upVector = {0, 0, -1};
    drawFrame();
    // (-20, 0, 0) turned about +y by -45, -165 and -285 degrees; their mirror images stay dark.
    const Vec3 sprites[] = {{-14.14f, 0, -14.14f}, {19.32f, 0, -5.18f}, {-5.18f, 0, 19.32f}};
    for (const Vec3& p : sprites) {
        EXPECT_GT(atPoint(p).r, 20) << p.x << " " << p.z;
        EXPECT_TRUE(testing::isBlack(atPoint({p.x, 0, -p.z}))) << p.x << " " << -p.z;
    }
}

TEST_F(ParticleDrawTest, DustSpecksTooFarOrTooNearArePlacedAfreshAroundTheCamera) {
    open(Screen{64, 64});
    camera_.eyePoint = camera_.position = {5, 0, 0};
    struct Case {
        float distance;
        bool placedAfresh;
    };
    const Case cases[] = {{150, false}, {160, false}, {160.2f, true}, {200, true},
                          {31, false},  {30.8f, true}, {20, true}};
    const int n = static_cast<int>(sizeof cases / sizeof cases[0]);
    ParticleSystem dust;
    dust.mode = ParticleSystem::kDust;
    dust.size = 0.3f;
    dust.setCount(n);
    for (int i = 0; i < n; ++i) {
        dust.positions[i] = camera_.position + Vec3(0, cases[i].distance, 0);
        dust.velocities[i] = {0.5f, 0, 0};  // one step along x keeps the distance within a hair
        dust.accelerations[i] = {};
    }
    world_.Append(&dust);  // drawn like the frame draws it after the lists
    drawFrame();
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(cases[i].distance);
        const float d = length(dust.positions[i] - camera_.position);
        if (cases[i].placedAfresh) {
            EXPECT_GE(d, 100.0f);
            EXPECT_LE(d, 110.0f);
            EXPECT_FLOAT_EQ(length(dust.velocities[i]), 0.0f);
        } else {
            EXPECT_FLOAT_EQ(dust.positions[i].x, camera_.position.x + 0.5f);  // drifted, not moved
            EXPECT_FLOAT_EQ(dust.positions[i].y, cases[i].distance);
        }
    }
}

// The specks go to the driver in one draw; drawn one by one, each at its own translated origin as the
// straightforward way would, the picture is the same but for rounding in the last bit of a corner.
TEST_F(ParticleDrawTest, DustInOneDrawLooksAsDrawnSpeckBySpeck) {
    open(Screen{160, 120});
    // A picture whose every corner differs, so a speck's texture turned or mirrored shows.
    std::vector<unsigned char> picture;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) picture.insert(picture.end(), {static_cast<unsigned char>(x * 36), static_cast<unsigned char>(y * 36), 200});
    const GLuint texture = uploadMipmappedTexture(3, GL_RGB, 8, 8, picture.data());
    camera_.eyePoint = camera_.position = {0, 0, 0};
    ParticleSystem dust;
    dust.mode = ParticleSystem::kDust;
    dust.texture = texture;
    dust.size = 0.9f;
    dust.setCount(300);
    uint32_t state = 99;
    auto unit = [&state] { return static_cast<float>((state = state * 1664525u + 1013904223u) >> 8) / 16777216.0f; };
    for (int i = 0; i < dust.count; ++i) {
        // In front of the camera, between the near and far limits, so that none is placed afresh.
        dust.positions[i] = {unit() * 60 - 30, unit() * 40 - 20, -(40 + unit() * 100)};
        dust.velocities[i] = dust.accelerations[i] = {};
    }
    auto look = [] {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glFrustum(-0.4, 0.4, -0.3, 0.3, 1, 1000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotatef(10, 0.3f, 1, 0.2f);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    };
    look();
    dust.Draw(camera_);
    glFinish();
    const std::vector<unsigned char> oneDraw(context_->pixels(), context_->pixels() + 160 * 120 * 4);

    look();
    const ScreenAxes axes = readScreenAxes();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    for (int i = 0; i < dust.count; ++i) {
        const Vec3& p = dust.positions[i];
        const float e = easeInOut((length(p - camera_.position) - 40.0f) / 110.0f, 0.2f, 0.2f);
        glColor4f(1.0f - e, 1.0f - e, 1.0f - e, 0.8f);
        glPushMatrix();
        glTranslatef(p.x, p.y, p.z);
        drawFacingQuad(axes.right, axes.up, dust.size);
        glPopMatrix();
    }
    glFinish();
    const unsigned char* bySpeck = context_->pixels();

    int lit = 0, differing = 0, largest = 0;
    for (size_t i = 0; i < oneDraw.size(); i += 4) {
        if (oneDraw[i + 2] > 0) ++lit;
        int most = 0;
        for (size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(oneDraw[i + c] - bySpeck[i + c]));
        if (most > 0) ++differing;
        largest = std::max(largest, most);
    }
    EXPECT_GT(lit, 500);  // the specks are there
    EXPECT_LE(largest, 2);
    EXPECT_LT(differing, lit / 50);
}

}  // namespace
}  // namespace vantor

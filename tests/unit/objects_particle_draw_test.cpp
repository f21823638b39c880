// Particle systems drawn headless: sprites along a line and on a turning circle, and the space dust
// placed afresh around the camera.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vantor

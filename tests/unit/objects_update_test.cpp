// Each object type's Update: spins, blink and flicker clocks, fades, particle cycles and mesh flights.
#include <gtest/gtest.h>

#include "objects/Billboard.h"
#include "objects/Flare.h"
#include "objects/MeshInstance.h"
#include "objects/ParticleSystem.h"
#include "objects/Sphere.h"
#include "scene/SceneClock.h"

namespace vantor {
namespace {

TEST(ObjectUpdate, SphereSpinsPerFrameWithAWrapAtTheTopOnly) {
    struct Case {
        float speed;
        int frames;
        float angle;
    };
    // Landing exactly on 360 is kept; the 361st frame reaches 361 and wraps to 1. Turning
    // backwards nothing is added back, so 720 frames at -1 leave -720.
    const Case cases[] = {{1.0f, 360, 360.0f}, {1.0f, 361, 1.0f}, {1.0f, 365, 5.0f}, {-1.0f, 720, -720.0f}};
    for (const Case& c : cases) {
        Sphere sphere;
        sphere.spinSpeed = c.speed;
        for (int i = 0; i < c.frames; ++i) sphere.Update(i % 2 == 0 ? 0.5 : 0.001);  // time is not used
        EXPECT_NEAR(sphere.spinAngle, c.angle, 1e-3) << c.speed << " x " << c.frames;
    }
}

TEST(ObjectUpdate, BillboardSpinStaysWithinATurn) {
    Billboard board;
    board.spinAngle = 90.0f;
    board.spinSpeed = -24.0f;
    for (int i = 0; i < 600; ++i) {
        board.Update(1.0 / 60.0);
        ASSERT_GE(board.spinAngle, 0.0f);
        ASSERT_LE(board.spinAngle, 360.0f);
    }
    // 600 frames of 1/60 s are 10 s, so -24 a second turns it by -240: 90 - 240 = -150, plus one
    // turn is 210. The tolerance absorbs the rounding of 600 small additions.
    EXPECT_NEAR(board.spinAngle, 90.0f - 240.0f + 360.0f, 0.05f);
}

TEST(ObjectUpdate, BillboardBlinks) {
    // "flash 0.2 1 0.2": dark until 1 s of its 1.2 s period, having started 0.2 s in.
    Billboard board;
    board.flash = true;
    board.flashTime = 0.2f;
    board.flashDark = 1.0f;
    board.flashLit = 0.2f;
    struct Step {
        double elapsed;
        bool dark;
    };
    // The times add up on one board: 0.2, 0.9 (dark), 1.1 (lit), then 1.4, which wraps to 0.2
    // (dark again), and 1.1 (lit).
    const Step steps[] = {{0.0, true}, {0.7, true}, {0.2, false}, {0.3, true}, {0.9, false}};
    for (const Step& s : steps) {
        board.Update(s.elapsed);
        EXPECT_EQ(board.inDarkPhase(), s.dark) << "at flash time " << board.flashTime;
    }
}

TEST(ObjectUpdate, FlareFadesTowardsItsOcclusionResult) {
    Flare flare;  // no "alpha" line: starts invisible
    flare.sourceVisible = true;
    for (int i = 0; i < 10; ++i) flare.Update(1.0 / 60.0);
    EXPECT_FLOAT_EQ(flare.intensity, 1.0f) << "full after 1/6 s";
    flare.fadeOut = 0.6f;
    flare.sourceVisible = false;
    flare.Update(0.5);
    // Half a second at 0.6 a second takes off 0.3. The 5 s after that would take off 3, so the
    // result must be held at 0.
    EXPECT_NEAR(flare.intensity, 0.7f, 1e-5);
    flare.Update(5.0);
    EXPECT_FLOAT_EQ(flare.intensity, 0.0f);
}

TEST(ObjectUpdate, FlareFlickerPhasesStayWithinTheirBounds) {
    Flare flare;
    flare.hasFlicker = true;
    flare.flicker = 2.5f;
    for (int i = 0; i < 2000; ++i) {
        flare.Update(1.0 / 60.0);
        ASSERT_GE(flare.flickerDark, 0.1f * 6 - 1e-4);
        ASSERT_LE(flare.flickerDark, 2.6f * 6 + 1e-4);
        // flickerEnd counts from the same start as flickerDark, so the difference is the length of
        // the second phase; it gets an upper bound of 15.6 but no lower one.
        ASSERT_LE(flare.flickerEnd - flare.flickerDark, 2.6f * 6 + 1e-3);
    }
}

TEST(ObjectUpdate, ParticleCycleWrapsOnce) {
    ParticleSystem system;
    system.period = 16.0f;
    system.phase = 15.9f;
    system.Update(0.2);
    // 15.9 + 0.2 = 16.1, less one period of 16.
    EXPECT_NEAR(system.phase, 0.1f, 1e-4);
    ParticleSystem still;  // no "time" line: must not hang or go wild
    still.Update(0.5);
    // A NaN from dividing by an unset period would fail here too.
    EXPECT_FLOAT_EQ(still.cycleFraction(), 0.0f);
}

TEST(ObjectUpdate, ParticleCountMakesItsArrays) {
    ParticleSystem dust;
    dust.setCount(800);
    ASSERT_EQ(dust.positions.size(), 800u);
    for (size_t i = 0; i < dust.positions.size(); ++i) {
        // For a camera at the origin, 250 is beyond the distance at which drawing places a speck
        // afresh. The loop also relies on setCount giving all three arrays the same length.
        EXPECT_NEAR(length(dust.positions[i]), 250.0f, 0.01f);
        EXPECT_GE(dust.velocities[i].x, 0.0f);
        EXPECT_LE(dust.velocities[i].x, 0.5f);
        EXPECT_LE(dust.accelerations[i].y, 0.0f);
        EXPECT_GE(dust.accelerations[i].y, -0.005f);
    }
}

TEST(ObjectUpdate, MeshFollowsItsTrackAtTheSceneClock) {
    MeshInstance mesh;
    mesh.position = {7.0f, 7.0f, 7.0f};
    Keyframe first, second;
    first.time = 3.0f;
    first.position = {0.0f, 0.0f, 0.0f};
    first.orientation = {0.0f, 0.0f, 0.0f, 1.0f};
    second.time = 13.0f;
    second.position = {10.0f, 0.0f, 0.0f};
    second.orientation = {0.0f, 0.0f, 0.0f, 1.0f};
    mesh.keyframes.append(first);
    mesh.keyframes.append(second);
    mesh.keyframes.prepare();
    struct Case {
        float clock;
        float x;
    };
    // Before the first key the position set above stays, so that case must run first. Clock 8 is
    // halfway, hence 5. Past the last key the expected -3 is what the line through both keys gives
    // at time 0: (0 - 3) / 10 * 10.
    const Case cases[] = {{1.0f, 7.0f}, {3.0f, 0.0f}, {8.0f, 5.0f}, {13.0f, 10.0f}, {20.0f, -3.0f}};
    for (const Case& c : cases) {
        sceneClock.seconds = c.clock;
        // No time elapses here, so the movement can come only from sceneClock.
        mesh.Update(0.0);
        EXPECT_NEAR(mesh.position.x, c.x, 0.01f) << "at " << c.clock;
    }
    // Identity orientation: look along +X, right along -Y.
    EXPECT_NEAR(mesh.look.x, 1.0f, 1e-5);
    EXPECT_NEAR(mesh.right.y, -1.0f, 1e-5);
    // The clock is shared by the whole program; put it back so that later tests don't start at 20.
    sceneClock.seconds = 0.0f;
}

}  // namespace
}  // namespace vantor

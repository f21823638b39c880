// Spheres drawn headless: backdrops behind everything, translucent layers adding light.
#include <gtest/gtest.h>

#include "objects/Sphere.h"
#include "unit/ObjectDrawBench.h"

namespace vantor {
namespace {

using testing::Screen;

class SphereDrawTest : public testing::ObjectDrawTest {};

TEST_F(SphereDrawTest, BackdropStaysBehindANearerObjectAndFollowsTheEye) {
    open(Screen{200, 150});
    load("backdrop.txt", firstPass_);
    load("far_planet.txt", world_);
    // The eye is where the frame looks from; the flight position is where the backdrop rests between frames.
    camera_.eyePoint = {0, 0, 0};
    camera_.position = {1, 2, 3};
    drawFrame();
    // The planet lies 500 units out, far beyond the backdrop's radius of 10, and still shows in front.
    const testing::Rgba planet = at(100, 75);
    EXPECT_GT(planet.g, 150);
    EXPECT_LT(planet.r, 40);
    const testing::Rgba sky = at(5, 5);
    EXPECT_GT(sky.r, 150);
    EXPECT_LT(sky.g, 40);
    const Sphere* backdrop = objectAt<Sphere>(firstPass_, 0);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_FLOAT_EQ(backdrop->position.x, 1);
    EXPECT_FLOAT_EQ(backdrop->position.z, 3);
}

TEST_F(SphereDrawTest, TranslucentLayersAddLightAndOpaqueOnesHide) {
    open(Screen{200, 150});
    load("core.txt", world_);
    drawFrame();
    const testing::Rgba core = at(100, 75);
    ASSERT_GT(core.r, 40);

    struct Case {
        const char* file;
        bool adds;  // the grey core still shows through, with blue added; else the blue layer alone
        int lowestBlue, highestBlue;
    };
    const Case cases[] = {
        // Lit: its colour times itself is added, which saturates a full blue.
        {"layer_translucent.txt", true, 250, 255},
        // Self-luminous: added in proportion to its alpha of 0.5.
        {"layer_luminous.txt", true, core.b + 100, core.b + 150},
        {"layer_opaque.txt", false, 150, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        open(Screen{200, 150});
        load(c.file, world_);
        drawFrame();
        const testing::Rgba seen = at(100, 75);
        if (c.adds) {
            EXPECT_NEAR(seen.r, core.r, 3);
            EXPECT_NEAR(seen.g, core.g, 3);
        } else {
            EXPECT_LT(seen.r, 10);
        }
        EXPECT_GE(seen.b, c.lowestBlue);
        EXPECT_LE(seen.b, c.highestBlue);
    }
}

}  // namespace
}  // namespace vantor

// Flames drawn headless: the trail streams back from the nozzle, shrinking and shading as it goes.
#include <gtest/gtest.h>

#include "unit/ObjectDrawBench.h"

namespace vantor {
namespace {

using testing::Screen;

class FlameDrawTest : public testing::ObjectDrawTest {};

TEST_F(FlameDrawTest, TheTrailShadesAndShrinksAwayFromTheNozzle) {
    open(Screen{200, 150});
    // The ship at (15, 0, -60) looks along +x; its 30 quads, one unit apart, stream back along -x from
    // red at the nozzle to blue.
    load("flame_trail.txt", world_);
    drawFrame();
    const testing::Rgba nozzle = atPoint({15.5f, 0, -60});
    EXPECT_GT(nozzle.r, 40);
    EXPECT_GT(nozzle.r, nozzle.b * 2);
    const testing::Rgba twentieth = atPoint({-5, 0, -60});  // two thirds of the way to blue
    EXPECT_GT(twentieth.b, 20);
    EXPECT_GT(twentieth.b, twentieth.r);
    // The big first quad reaches above the nozzle; the twentieth has shrunk to half its size.
    EXPECT_FALSE(testing::isBlack(atPoint({15, 1.2f, -60})));
    EXPECT_TRUE(testing::isBlack(atPoint({-5, 1.2f, -60})));
    EXPECT_TRUE(testing::isBlack(atPoint({-20, 0, -60})));  // past the last quad
    EXPECT_TRUE(testing::isBlack(atPoint({20, 0, -60})));   // nothing ahead of the nozzle
}

}  // namespace
}  // namespace vantor

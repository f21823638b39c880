// Billboards drawn headless: the dark phase of a blinking one, and one placed beside the eye.
#include <gtest/gtest.h>

#include "unit/ObjectDrawBench.h"

namespace vantor {
namespace {

using testing::Screen;

class BillboardDrawTest : public testing::ObjectDrawTest {};

TEST_F(BillboardDrawTest, ABlinkingBillboardDrawsNothingInItsDarkPhase) {
    open(Screen{200, 150});
    load("flash.txt", world_);  // "flash 0 1 1": dark for the first second of every two
    struct Step {
        double elapsed;
        bool lit;
    };
    const Step steps[] = {{0.0, false}, {0.9, false}, {0.2, true}, {0.8, true}, {0.2, false}};
    double clock = 0.0;
    for (const Step& s : steps) {
        clock += s.elapsed;
        SCOPED_TRACE(clock);
        step(s.elapsed);
        drawFrame();
        EXPECT_EQ(testing::isBright(atPoint({0, 0, -20})), s.lit);
        EXPECT_TRUE(testing::isBlack(at(5, 5)));
    }
}

TEST_F(BillboardDrawTest, EnvBillboardsKeepTheirDirectionFromTheEye) {
    open(Screen{200, 150});
    load("env_billboard.txt", firstPass_);  // "env V(30 10 -100)" at "FOV 0.5"; its "position" does nothing
    camera_.eyePoint = camera_.position = {50, 0, 0};
    drawFrame();
    // At FOV 0.5 its own projection has the main one's angle of view: it shows where a world point ten
    // times as far in the same direction would.
    const testing::Rgba seen = atPoint({50 + 300, 100, -1000});
    EXPECT_GT(seen.r, 200);
    EXPECT_LT(seen.g, 40);
    EXPECT_TRUE(testing::isBlack(atPoint({50, 0, -5})));
}

}  // namespace
}  // namespace vantor

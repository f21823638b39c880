// Billboards drawn headless: the dark phase of a blinking one.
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

}  // namespace
}  // namespace vantor

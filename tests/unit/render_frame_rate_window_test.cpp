// The stepped frame-rate window of still renders: it closes at the first frame after more than a second.
#include <gtest/gtest.h>

#include "render/FrameRateWindow.h"

namespace vantor {
namespace {

TEST(SteppedFrameRateTest, ClosesAtTheFirstFrameAfterMoreThanASecond) {
    struct Case {
        int frames;  // composed so far
        int32_t shown;
    };
    // The window restarts in the frame that closes it, so each full window holds 61 steps.
    const Case cases[] = {{1, 0}, {61, 0}, {62, 61}, {122, 61}, {123, 61}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        SteppedFrameRate window(1.0 / 60.0);
        // As a composed frame uses it: the check, the count, then one step of time.
        for (int i = 0; i < c.frames; ++i) {
            window.tick();
            window.countFrame();
            window.advance();
        }
        EXPECT_EQ(window.framesPerSecond(), c.shown);
    }
}

}  // namespace
}  // namespace vantor

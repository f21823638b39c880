/*
 * Checks the viewport rows and frustum factors that deriveDisplayValues works out from Width,
 * Height and WideScreen, first for common screen sizes and then for sizes no screen has.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shell/DisplayGeometry.h"

namespace vantor {
namespace {

struct GeometryCase {
    uint32_t width, height;
    bool wideScreen;
    int32_t bottom, top, rows;
    float frustumX, frustumY;
};

// Wide screen leaves an eighth of the height free at each edge. For 1050 rows that is 131.25 and
// 918.75, cut to 131 and 918, which leaves 787. FrustumX is 0.9 times the width over those rows:
// 0.9 * 1024 / 576 = 1.6.
TEST(DisplayGeometry, ViewportRowsAndFrustumFactors) {
    const GeometryCase cases[] = {
        {1024, 768, true, 96, 672, 576, 1.6f, 0.9f},
        {1024, 768, false, 0, 768, 768, 1.3333334f, 1.0f},
        {1680, 1050, true, 131, 918, 787, static_cast<float>(0.9 * 1680 / 787), 0.9f},  // each product truncated
        {1920, 1080, true, 135, 945, 810, static_cast<float>(0.9 * 1920 / 810), 0.9f},  // no stretching on 16:9
        {1920, 1080, false, 0, 1080, 1080, static_cast<float>(1920.0 / 1080), 1.0f},
        {800, 600, true, 75, 525, 450, static_cast<float>(0.9 * 800 / 450), 0.9f},
    };
    for (const GeometryCase& c : cases) {
        Settings s;
        s.Width = c.width;
        s.Height = c.height;
        s.WideScreen = c.wideScreen;
        deriveDisplayValues(s);
        EXPECT_EQ(s.ViewPortBottom, c.bottom) << c.width << "x" << c.height << " wide " << c.wideScreen;
        EXPECT_EQ(s.ViewPortTop, c.top) << c.width << "x" << c.height;
        EXPECT_EQ(s.ViewPortHeight, c.rows) << c.width << "x" << c.height;
        // Compared exactly, so even a change in the order of rounding shows up here.
        EXPECT_EQ(s.FrustumX, c.frustumX) << c.width << "x" << c.height << " wide " << c.wideScreen;
        EXPECT_EQ(s.FrustumY, c.frustumY) << c.width << "x" << c.height;
    }
}

TEST(DisplayGeometry, StoredNonsenseGivesFiniteValues) {
    Settings s;
    s.Width = 1024;
    s.Height = 0;
    s.WideScreen = true;
    deriveDisplayValues(s);
    // With no rows, a plain width over rows would be a division by zero.
    EXPECT_EQ(s.ViewPortHeight, 0);
    EXPECT_TRUE(std::isfinite(s.FrustumX));

    s.Height = 4294967295u;
    s.WideScreen = false;
    deriveDisplayValues(s);
    // 4294967295 does not fit a signed 32-bit row number, so it is held at the largest one.
    EXPECT_EQ(s.ViewPortTop, 2147483647);
    EXPECT_TRUE(std::isfinite(s.FrustumX));
}

}  // namespace
}  // namespace vantor

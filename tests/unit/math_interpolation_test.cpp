#include <gtest/gtest.h>

#include "math/Interpolation.h"

namespace vantor {
namespace {

struct HermiteCase {
    float p0, p1, m0, m1, t, expected;
};

TEST(Hermite, EndsTangentsAndMiddle) {
    const HermiteCase cases[] = {
        {1, 3, 7, -9, 0.0f, 1},     // the start value, whatever the tangents
        {1, 3, 7, -9, 1.0f, 3},     // the end value
        {1, 3, 2, 2, 0.25f, 1.5f},  // tangents equal to p1 - p0: the straight segment at uniform speed
        {1, 3, 2, 2, 0.75f, 2.5f},
        {1, 3, 2, -2, 0.5f, 2.5f},  // 0.5*1 + 0.125*2 + 0.5*3 - 0.125*-2
        {0, 0, 1, 0, 0.5f, 0.125f}, // tangents are not scaled by anything
    };
    for (const HermiteCase& c : cases)
        EXPECT_FLOAT_EQ(hermite(c.p0, c.p1, c.m0, c.m1, c.t), c.expected) << "t=" << c.t << " m0=" << c.m0;
}

TEST(Hermite, VectorFormWorksPerComponent) {
    Vec3 v = hermite(Vec3(1, 0, -4), Vec3(3, 10, 4), Vec3(2, 0, 0), Vec3(-2, 0, 0), 0.5f);
    EXPECT_FLOAT_EQ(v.x, 2.5f);
    EXPECT_FLOAT_EQ(v.y, 5.0f);
    EXPECT_FLOAT_EQ(v.z, 0.0f);
}

struct EaseCase {
    float t, easeIn, easeOut, expected;
};

TEST(EaseInOut, PiecesJoinAndReachBothEnds) {
    const EaseCase cases[] = {
        {0.0f, 0.2f, 0.2f, 0.0f},   {0.2f, 0.2f, 0.2f, 0.125f}, {0.5f, 0.2f, 0.2f, 0.5f},
        {0.8f, 0.2f, 0.2f, 0.875f}, {1.0f, 0.2f, 0.2f, 1.0f},
        // fractions adding up to more than 1 are scaled to 0.5 each: no constant-speed stretch
        {0.25f, 0.8f, 0.8f, 0.125f}, {0.5f, 0.8f, 0.8f, 0.5f}, {0.75f, 0.8f, 0.8f, 0.875f},
        // no easing at all returns t unchanged
        {0.3f, 0.0f, 0.0f, 0.3f},
        // the pairs the callers use
        {0.0f, 0.0f, 0.2f, 0.0f}, {0.5f, 0.0f, 0.2f, 1.0f / 1.8f}, {1.0f, 0.0f, 0.2f, 1.0f},
        {0.05f, 0.1f, 0.8f, 0.025f / 1.1f}, {1.0f, 0.1f, 0.8f, 1.0f},
        // without an ease-out stretch the end is still 1, not a division by zero
        {1.0f, 0.2f, 0.0f, 1.0f},
    };
    for (const EaseCase& c : cases)
        EXPECT_NEAR(easeInOut(c.t, c.easeIn, c.easeOut), c.expected, 1e-6f)
            << "t=" << c.t << " in=" << c.easeIn << " out=" << c.easeOut;
}

}  // namespace
}  // namespace vantor

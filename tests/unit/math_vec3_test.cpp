/*
 * Checks rotateAround against turns worked out by hand, and ties randomDirection to the random
 * sequence it consumes. The second test reseeds first, because the generator's state is shared and
 * its expected vector depends on the exact draws.
 */
#include <gtest/gtest.h>

#include "math/Random.h"
#include "math/Vec3.h"

namespace vantor {
namespace {

struct RotateCase {
    const char* what;
    Vec3 point, axis, pivot;
    float angle;
    Vec3 expected;
};

TEST(RotateAround, TurnsByMinusTheAngleAboutThePivotLine) {
    // The pivot row, traced: (2,1,3) less the pivot (1,1,3) is (1,0,0), which turns to (0,-1,0);
    // adding the pivot back gives (1,0,3).
    const RotateCase cases[] = {
        {"z axis, origin", {1, 0, 0}, {0, 0, 1}, {0, 0, 0}, 90, {0, -1, 0}},
        {"axis of any length", {1, 0, 0}, {0, 0, 5}, {0, 0, 0}, 90, {0, -1, 0}},
        {"negative angle", {1, 0, 0}, {0, 0, 1}, {0, 0, 0}, -90, {0, 1, 0}},
        {"x axis", {0, 1, 0}, {1, 0, 0}, {0, 0, 0}, 90, {0, 0, -1}},
        {"about a pivot", {2, 1, 3}, {0, 0, 1}, {1, 1, 3}, 90, {1, 0, 3}},
        {"half turn about a diagonal", {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, 180, {0, 1, 0}},
        {"point on the axis stays", {0, 0, 4}, {0, 0, 1}, {0, 0, 0}, 33, {0, 0, 4}},
    };
    for (const RotateCase& c : cases) {
        // rotateAround changes the point in place, so it works on a copy.
        Vec3 p = c.point;
        rotateAround(p, c.axis, c.pivot, c.angle);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.what;
        EXPECT_NEAR(p.z, c.expected.z, 1e-5f) << c.what;
    }
}

TEST(RandomDirection, UnitVectorFromThreeDraws) {
    seedRandom(1);
    // The first three draws from state 1 are 41, 18467 and 6334.
    Vec3 expected = normalized(Vec3(41.0f / 32767 * 20 - 10, 18467.0f / 32767 * 20 - 10, 6334.0f / 32767 * 20 - 10));
    Vec3 d = randomDirection();
    EXPECT_FLOAT_EQ(d.x, expected.x);
    EXPECT_FLOAT_EQ(d.y, expected.y);
    EXPECT_FLOAT_EQ(d.z, expected.z);
    EXPECT_NEAR(length(d), 1.0f, 1e-6f);
    // 41 / 32767 * 20 - 10 is about -9.97, and normalising keeps the sign.
    EXPECT_LT(d.x, 0.0f);  // 41 lies near the bottom of the range
    EXPECT_EQ(randomInt(), 26500);  // exactly three draws were used
}

}  // namespace
}  // namespace vantor

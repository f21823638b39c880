#include <gtest/gtest.h>

#include <cmath>

#include "math/Quat.h"

namespace vantor {
namespace {

const float kHalfRoot2 = static_cast<float>(std::sqrt(0.5));

void expectQuat(const Quat& q, float x, float y, float z, float w, const char* what) {
    EXPECT_NEAR(q.x, x, 1e-6f) << what;
    EXPECT_NEAR(q.y, y, 1e-6f) << what;
    EXPECT_NEAR(q.z, z, 1e-6f) << what;
    EXPECT_NEAR(q.w, w, 1e-6f) << what;
}

TEST(Slerp, EqualOperandsTakeTheLinearBranchForEveryT) {
    const Quat a(0.5f, 0.5f, 0.5f, 0.5f);
    for (float t : {0.0f, 1.0f / 3.0f, 0.5f, 1.0f, -1.0f / 3.0f, -1.0f}) {
        Quat r = slerp(a, a, t);
        EXPECT_FLOAT_EQ(r.x, 0.5f) << t;
        EXPECT_FLOAT_EQ(r.w, 0.5f) << t;
    }
}

TEST(Slerp, ShorterArcAndExtrapolation) {
    const Quat identity(0, 0, 0, 1);
    const Quat quarterZ(0, 0, kHalfRoot2, kHalfRoot2);  // 90 degrees about z
    const Quat a(0.5f, 0.5f, 0.5f, 0.5f);
    const Quat minusA(-0.5f, -0.5f, -0.5f, -0.5f);
    const float s = std::sin(static_cast<float>(M_PI) / 8), c = std::cos(static_cast<float>(M_PI) / 8);

    expectQuat(slerp(identity, quarterZ, 0.5f), 0, 0, s, c, "halfway is 45 degrees");
    expectQuat(slerp(identity, quarterZ, -1.0f), 0, 0, -kHalfRoot2, kHalfRoot2, "t = -1 goes back 90 degrees");
    expectQuat(slerp(a, minusA, 0.5f), 0.5f, 0.5f, 0.5f, 0.5f, "the opposite sign is the same rotation");
    // With a negative dot product the far end is the negated b.
    const Quat farQuarterZ(0, 0, -kHalfRoot2, -kHalfRoot2);
    expectQuat(slerp(identity, farQuarterZ, 1.0f), 0, 0, kHalfRoot2, kHalfRoot2, "t = 1 gives -b");
    expectQuat(slerp(identity, farQuarterZ, 0.5f), 0, 0, s, c, "and the short way round");
}

TEST(BezierSlerp, StartsAtQ0AndEndsAtQ1OrItsNegation) {
    const Quat q0(0, 0, 0, 1);
    const Quat c0(0, 0, 0.2588190f, 0.9659258f);
    const Quat c1(0, 0, 0.5f, 0.8660254f);
    const Quat q1(0, 0, kHalfRoot2, kHalfRoot2);
    expectQuat(bezierSlerp(q0, q1, c0, c1, 0.0f), 0, 0, 0, 1, "t = 0");
    expectQuat(bezierSlerp(q0, q1, c0, c1, 1.0f), 0, 0, kHalfRoot2, kHalfRoot2, "t = 1 on one hemisphere");
    // Controls on the sign-flipped side: the inner slerps negate, and the end comes out as -q1.
    const Quat one(0, 0, 0, 1), minusOne(0, 0, 0, -1);
    expectQuat(bezierSlerp(one, minusOne, one, one, 1.0f), 0, 0, 0, 1, "t = 1 gives -q1");
    // A symmetric polygon about 45 degrees passes 45 degrees at t = 0.5.
    expectQuat(bezierSlerp(q0, q1, c0, c1, 0.5f), 0, 0, std::sin(static_cast<float>(M_PI) / 8),
               std::cos(static_cast<float>(M_PI) / 8), "t = 0.5");
}

struct MatrixCase {
    const char* what;
    Quat q;
    float m[16];
};

TEST(ToMatrix, RowMajorRotationWithAxesInColumns) {
    const MatrixCase cases[] = {
        {"identity", Quat(0, 0, 0, 1), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {"zero quaternion", Quat(0, 0, 0, 0), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        // 90 degrees about z: +x turns to +y, so (m[0], m[4], m[8]) = (0, 1, 0)
        {"quarter about z", Quat(0, 0, kHalfRoot2, kHalfRoot2), {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        // 90 degrees about x: +y turns to +z, so (m[1], m[5], m[9]) = (0, 0, 1)
        {"quarter about x", Quat(kHalfRoot2, 0, 0, kHalfRoot2), {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1}},
        // not normalised: used as it is
        {"length 2", Quat(0, 0, 0, 2), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {"half about y, unnormalised", Quat(0, 1, 0, 1), {-1, 0, 2, 0, 0, 1, 0, 0, -2, 0, -1, 0, 0, 0, 0, 1}},
    };
    for (const MatrixCase& c : cases) {
        Mat4 m = toMatrix(c.q);
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], c.m[i], 1e-6f) << c.what << " index " << i;
    }
}

}  // namespace
}  // namespace vantor

// The view test that lets a mesh instance skip its vertices: whatever it rejects lies wholly outside the
// view volume, and a model reaching into it is kept, whichever plane it crosses and however the model is
// scaled.
#include <gtest/gtest.h>

#include <cmath>

#include "objects/ViewCulling.h"

namespace vantor {
namespace {

// As gluPerspective builds it: 60 degrees high, 16:9, near 1, far 1000, column-major.
void perspective(float m[16]) {
    const float n = 1.0f, f = 1000.0f, t = 1.0f / std::tan(30.0f * 3.14159265f / 180.0f), aspect = 16.0f / 9.0f;
    for (int i = 0; i < 16; ++i) m[i] = 0.0f;
    m[0] = t / aspect;
    m[5] = t;
    m[10] = (f + n) / (n - f);
    m[11] = -1.0f;
    m[14] = 2.0f * f * n / (n - f);
}

// A model placed at `at` in eye space, scaled by `scale`.
void placed(float m[16], float x, float y, float z, float scale) {
    for (int i = 0; i < 16; ++i) m[i] = 0.0f;
    m[0] = m[5] = m[10] = scale;
    m[12] = x;
    m[13] = y;
    m[14] = z;
    m[15] = 1.0f;
}

TEST(ViewCulling, RejectsOnlyWhatLiesWhollyOutside) {
    // At 20 units the view is 11.55 high each way and 20.53 wide each way.
    struct Case {
        const char* what;
        float x, y, z, scale, reach;
        bool outside;
    };
    const Case cases[] = {
        {"in front", 0, 0, -20, 1, 1, false},
        {"behind the eye", 0, 0, 20, 1, 1, true},
        {"reaching through the near plane", 0, 0, -0.5f, 1, 1, false},
        {"between the eye and the near plane", 0, 0, -0.4f, 1, 0.3f, true},
        {"beyond the far plane", 0, 0, -1100, 1, 50, true},
        {"reaching back over the far plane", 0, 0, -1030, 1, 50, false},
        {"across the left edge", -21, 0, -20, 1, 1, false},
        {"past the left edge", -24, 0, -20, 1, 1, true},
        {"past the right edge", 24, 0, -20, 1, 1, true},
        {"across the top edge", 0, 12, -20, 1, 1, false},
        {"past the bottom edge", 0, -15, -20, 1, 1, true},
        {"past the edge, but scaled up into view", -24, 0, -20, 4, 1, false},
        {"a reach not known", 0, 0, 20, 1, -1, false},
        {"a point model in view", 0, 0, -20, 1, 0, false},
    };
    float projection[16];
    perspective(projection);
    for (const Case& c : cases) {
        float modelView[16];
        placed(modelView, c.x, c.y, c.z, c.scale);
        EXPECT_EQ(outsideView(modelView, projection, c.reach), c.outside) << c.what;
    }
}

}  // namespace
}  // namespace vantor

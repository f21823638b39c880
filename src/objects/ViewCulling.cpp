#include "objects/ViewCulling.h"

#include "platform/OpenGl.h"

#include <cmath>
#include <initializer_list>

namespace vantor {

bool outsideView(const float modelView[16], const float projection[16], float reach) {
    if (reach < 0.0f) return false;
    // m = projection * modelView; row k of m is (m[k], m[4 + k], m[8 + k], m[12 + k]).
    float m[16];
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += projection[4 * k + row] * modelView[4 * column + k];
            m[4 * column + row] = sum;
        }
    // The six clip planes w + x, w - x, w + y, w - y, w + z, w - z, each as a row over model space.
    for (int axis = 0; axis < 3; ++axis)
        for (const float sign : {1.0f, -1.0f}) {
            float plane[4];
            for (int column = 0; column < 4; ++column) plane[column] = m[4 * column + 3] + sign * m[4 * column + axis];
            const float spread = reach * std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
            // The ball's highest value on the plane, below zero by a margin that rounding cannot cross.
            if (plane[3] + spread < -1e-3f * (std::fabs(plane[3]) + spread)) return true;
        }
    return false;
}

bool outsideCurrentView(float reach) {
    if (reach < 0.0f) return false;
    float modelView[16], projection[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    return outsideView(modelView, projection, reach);
}

}  // namespace vantor

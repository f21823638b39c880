/*
 * Closes the stepped window past one second; the 1e-9 absorbs rounding in the product.
 */
#include "render/FrameRateWindow.h"

namespace vantor {

void SteppedFrameRate::tick() {
    if (static_cast<double>(stepsOpen_) * step_ <= 1.0 + 1e-9) return;
    framesPerSecond_ = framesThisSecond_;
    framesThisSecond_ = 0;
    stepsOpen_ = 0;
}

}  // namespace vantor

#include "render/FrameRateWindow.h"

namespace vantor {

void SteppedFrameRate::tick() {
    if (open_ <= 1.0) return;
    framesPerSecond_ = framesThisSecond_;
    framesThisSecond_ = 0;
    open_ = 0.0;
}

}  // namespace vantor

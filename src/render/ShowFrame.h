#pragma once
// One frame of the running show drawn: the current lists taken from the active world, then the frame
// composed over them with the director as the camera.
#include "render/ClockOverlay.h"
#include "render/FrameRateWindow.h"
#include "render/ShowSequence.h"

namespace vantor {

// clockTime: what the clock shows; nullptr for the local time.
void composeShowFrame(ShowSequence& sequence, FrameRateWindow& frameRate, const ClockTime* clockTime = nullptr);

}  // namespace vantor

#pragma once
// One frame of the running show drawn: the current lists taken from the active world, then the frame
// composed over them with the director as the camera.
#include "render/AuthorLines.h"
#include "render/ClockOverlay.h"
#include "render/FrameComposer.h"
#include "render/FrameRateWindow.h"
#include "show/ShowSequence.h"

namespace vantor {

// clockTime: what the clock shows; nullptr for the local time. authorLines: drawn over the frame.
// drawing: less than the whole frame for a frame on the way to a later one.
void composeShowFrame(ShowSequence& sequence, FrameRateWindow& frameRate, const ClockTime* clockTime = nullptr,
                      const AuthorLines* authorLines = nullptr, FrameDrawing drawing = FrameDrawing::Whole);

}  // namespace vantor

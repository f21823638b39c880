#pragma once
// The way to a late moment of the show without drawing every frame before it. Every frame steps the
// show as it always does; a frame nothing needs drawn only passes on what drawing does to the objects
// (their places, the space dust, the random numbers drawn). The flares fade with depth they read from
// drawn frames, so the last frames before the moment draw just the pixels those reads look at.
#include "show/ShowSequence.h"

namespace vantor {

// How the caller draws the frames on the way (the show itself draws nothing).
class FramesOnTheWay {
public:
    virtual ~FramesOnTheWay() = default;
    // A frame nothing needs drawn: drawing's effects on the state only.
    virtual void skipFrame() = 0;
    // A frame whose depth reads a later frame needs: only the pixels read are drawn.
    virtual void drawDepthReads() = 0;
};

// Frames before a moment that draw their depth reads: enough for the slowest fade in the data
// (0.02 a frame, 50 frames) and for the flickering flares' fades to close from both ends.
constexpr double kDepthReadSeconds = 4.0;

// The seconds frame `frame` moves the show: none for the first, `step` for every other.
inline double frameDelta(long frame, double step) { return frame == 0 ? 0.0 : step; }

// Steps the show through frames first..target (counted from the show's first frame), each as drawing
// them would; every frame before target goes to `frames`, those of the last depthReadFrames to draw
// their depth reads, the rest to be skipped. Target is left stepped and not yet drawn. Returns
// whether the state that depends on drawn frames is now what drawing every frame would have made,
// for every object the target frame draws; when false, only drawing every frame gives the moment.
bool stepToFrame(ShowSequence& sequence, long first, long target, double step, long depthReadFrames,
                 FramesOnTheWay& frames);

// True when every object of the active world's lists and the dynamic ones draws in the next frame what
// drawing every frame would have shown.
bool nextDrawExact(const ShowSequence& sequence);

}  // namespace vantor

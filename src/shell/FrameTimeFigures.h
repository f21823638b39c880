#pragma once
// With --stats: the time of every frame of the main loop and when the show changed scene or world or
// faded, for the figures printed at the end: median, 99th percentile and worst over the run, and over
// the frames within a second of each kind of change.
#include <vector>

#include "motion/SceneDirector.h"

namespace vantor {

class FrameTimeFigures {
public:
    // After a frame's steps: the seconds of the frame before it, and what the director did.
    void frame(double seconds, const SceneDirector& director);
    void print() const;

private:
    std::vector<double> times_;  // frame seconds, in order
    std::vector<double> sceneChanges_, worldChanges_, fades_;  // seconds into the loop
    double elapsed_ = 0.0;
    const World* world_ = nullptr;
    char scenePath_[SceneDirector::kDirectoryCapacity] = {};
    bool fading_ = false;
};

}  // namespace vantor

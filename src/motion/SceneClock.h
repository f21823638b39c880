#pragma once
// The scene clock: seconds since the current scene began, advanced by each frame's elapsed time times
// the time-scale factor. Every keyframe evaluation reads it.
namespace vantor {

struct SceneClock {
    float seconds = 0.0f;
    float timeScale = 1.0f;  // TimeScale * 0.5 + 1
};

extern SceneClock sceneClock;

}  // namespace vantor

#pragma once
// The scene clock: seconds since the current scene began, advanced by each frame's elapsed time times
// the time-scale factor. Every keyframe evaluation reads it.
#include <cstdint>

namespace vantor {

struct SceneClock {
    float seconds = 0.0f;
    float timeScale = 1.0f;  // TimeScale * 0.5 + 1

    // The clock for a show that starts now: at 0, running at the factor of the TimeScale setting (0 to 3).
    void start(uint32_t timeScaleSetting) {
        seconds = 0.0f;
        timeScale = static_cast<float>(timeScaleSetting) * 0.5f + 1.0f;
    }
};

extern SceneClock sceneClock;

}  // namespace vantor

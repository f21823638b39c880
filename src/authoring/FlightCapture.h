#pragma once
// A flight made key by key in explore mode: each capture appends the camera's pose as a keyframe, its
// time one step after the last, and the whole flight is written as a scene file the show plays.
#include <string>

#include "math/Quat.h"
#include "math/Vec3.h"
#include "scene/KeyframeTrack.h"

namespace vantor {

class FlightCapture {
public:
    static constexpr float kDefaultStep = 5.0f;

    // Appends a key at the next time: 0 for the first, then one step more each.
    void capture(const Vec3& position, const Quat& orientation);
    // The flight so far, prepared for playing (empty until two keys are captured).
    const KeyframeTrack& track() const { return track_; }
    size_t keyCount() const { return track_.size(); }
    // Seconds between keys for the next captures; at least 0.1.
    void setStep(float seconds) { step_ = seconds < 0.1f ? 0.1f : seconds; }
    float step() const { return step_; }

    // The scene file: "scene", the camera's "KEYFRAMES" block, "end"; CR LF line ends.
    std::string sceneText() const;

private:
    KeyframeTrack track_;
    float step_ = kDefaultStep;
};

}  // namespace vantor

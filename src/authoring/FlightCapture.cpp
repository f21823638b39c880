/*
 * Collects camera poses as timed keyframes and writes them out as scene text. The same track
 * serves playing and writing, so both show the same keys.
 */
#include "authoring/FlightCapture.h"

#include "math/TextForms.h"

namespace vantor {

void FlightCapture::capture(const Vec3& position, const Quat& orientation) {
    Keyframe key;
    // Counts from the last key with the present step, so a changed step leaves earlier keys alone:
    // 0, 5, then a step of 2 gives 7.
    key.time = track_.empty() ? 0.0f : track_[track_.size() - 1].time + step_;
    key.position = position;
    key.orientation = orientation;
    track_.append(key);
    // After every append, so track() can be played without a further call.
    track_.prepare();
}

std::string FlightCapture::sceneText() const {
    std::string text = "scene\r\nKEYFRAMES\r\n";
    char line[160];
    for (size_t i = 0; i < track_.size(); ++i) {
        const Keyframe& key = track_[i];
        text += "keyframe\r\n";
        snprintf(line, sizeof line, "time %f\r\n", key.time);
        text += line;
        formatVec3(line, sizeof line, key.position);
        text += "position " + std::string(line) + "\r\n";
        formatQuat(line, sizeof line, key.orientation);
        text += "quaternion " + std::string(line) + "\r\n";
        text += "end\r\n\r\n";
    }
    text += "ENDKEYS\r\nend";
    return text;
}

}  // namespace vantor

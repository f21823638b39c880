#pragma once
// A flight: keys in file order (never sorted), positions on a Hermite spline with Catmull-Rom tangents
// and orientations on a Bezier spline of quaternions. The camera and every animated mesh follow one.
#include <cstddef>
#include <vector>

#include "scene/Keyframe.h"

namespace vantor {

class DataTextReader;

// A track evaluated at one instant.
struct TrackPose {
    Vec3 position;
    Quat orientation;
    Vec3 forward;  // R*(1,0,0)
    Vec3 side;     // R*(0,1,0)
    Vec3 up;       // R*(0,0,1)
};

class KeyframeTrack {
public:
    void clear() { keys_.clear(); }
    // Reads one keyframe block from the line after its introducing line up to "ENDKEYS" and appends its
    // keys. At the end of the data it keeps the keys read so far, reports the block and returns false.
    bool readKeyframes(DataTextReader& reader);
    // Gradients and Bezier controls from the neighbours; a track of fewer than two keys is left alone.
    void prepare();

    bool evaluable() const { return keys_.size() >= 2; }
    size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }
    const Keyframe& operator[](size_t i) const { return keys_[i]; }
    Keyframe& operator[](size_t i) { return keys_[i]; }
    void append(const Keyframe& key) { keys_.push_back(key); }
    // True when every key's time is above the one before.
    bool timesRise() const;

    // The camera's segment: the first pair K, N in list order with K.time <= T < N.time; -1 if none.
    int cameraSegment(double sceneTime) const;
    // An object's segment: the first pair with K.time <= T <= N.time; -1 if none.
    int objectSegment(double sceneTime) const;
    // The pose on the segment starting at key k at scene time T. Equal key times give the later key.
    TrackPose evaluateSegment(int k, double sceneTime) const;

    // The object evaluation: false (nothing written) for a track of fewer than two keys or before its
    // first key; past the last key the object is placed by the first two keys at time 0.
    bool evaluateObject(double sceneClock, Vec3& position, Quat& orientation, Vec3& look, Vec3& right) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace vantor

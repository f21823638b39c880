/*
 * Reads keyframe blocks, derives the spline data between keys and evaluates poses. readKeyframes
 * or append fills keys_, and prepare must follow before any evaluation, because evaluateSegment
 * reads the gradients and controls it writes. A segment is named by the index of its first key:
 * cameraSegment and objectSegment find it, and evaluateSegment blends it with the next key.
 * evaluateObject joins the two steps for animated objects.
 */
#include "scene/KeyframeTrack.h"

#include <cstdio>

#include "math/Interpolation.h"
#include "scene/DataTextReader.h"

namespace vantor {
namespace {

constexpr float kThird = 0.33333334f;

// Elements are indexed as row * 4 + column, so axis 1 takes r[1], r[5] and r[9].
Vec3 column(const Mat4& r, int axis) { return {r[axis], r[4 + axis], r[8 + axis]}; }

// Applies the key properties a line begins with; a key line may match several.
void applyKeyLine(DataTextReader& reader, Keyframe& key, bool& hasTime, bool& hasOrientation) {
    const char* line = reader.line();
    if (startsWith(line, "position"))
        reader.scanned(sscanf(line, "position V(%f %f %f)", &key.position.x, &key.position.y, &key.position.z), 3);
    if (startsWith(line, "gradient"))
        reader.scanned(sscanf(line, "gradient V(%f %f %f)", &key.gradient.x, &key.gradient.y, &key.gradient.z), 3);
    // The flag is set only when all four numbers were scanned; a shorter line is reported and
    // still changes the components it did supply.
    if (startsWith(line, "quaternion") &&
        reader.scanned(sscanf(line, "quaternion Q(%f %f %f %f)", &key.orientation.x, &key.orientation.y,
                              &key.orientation.z, &key.orientation.w),
                       4))
        hasOrientation = true;
    if (startsWith(line, "time") && reader.scanned(sscanf(line, "time %f", &key.time), 1)) hasTime = true;
    if (startsWith(line, "freeze")) key.freeze = true;
}

}  // namespace

bool KeyframeTrack::readKeyframes(DataTextReader& reader) {
    for (;;) {
        do {
            if (!reader.readLine()) {
                reader.fault("keyframe block without \"ENDKEYS\"");
                return false;
            }
            if (startsWith(reader.line(), "ENDKEYS")) return true;
        } while (!startsWith(reader.line(), "keyframe"));

        Keyframe key;
        bool hasTime = false, hasOrientation = false;
        int keyLine = reader.lineNumber();
        // The "keyframe" line itself is tested first and passes, so the body starts with the line
        // after it. The test is case-sensitive, so "ENDKEYS" does not close a key.
        while (!startsWith(reader.line(), "end")) {
            if (!reader.readLine()) {
                reader.fault("key of line %d without \"end\"", keyLine);
                // A key cut off by the end of the data is kept only if its time is known. A closed
                // key is kept below even without one, at time 0.
                if (hasTime) keys_.push_back(key);
                return false;
            }
            applyKeyLine(reader, key, hasTime, hasOrientation);
        }
        if (!hasTime) reader.fault("key of line %d without a time", keyLine);
        if (!hasOrientation) reader.fault("key of line %d without a quaternion", keyLine);
        keys_.push_back(key);
    }
}

void KeyframeTrack::prepare() {
    if (keys_.size() < 2) return;
    size_t n = keys_.size() - 1;
    Keyframe& first = keys_[0];
    // An end key has one neighbour, so its control lies a third of the way towards it. The first
    // key's inControl and the last key's outControl stay unset, as no segment reads them.
    first.outControl = slerp(first.orientation, keys_[1].orientation, kThird);
    first.gradient = keys_[1].position - first.position;
    for (size_t i = 1; i < n; ++i) {
        Keyframe& key = keys_[i];
        const Keyframe& previous = keys_[i - 1];
        const Keyframe& next = keys_[i + 1];
        Vec3 a = key.position - previous.position;
        Vec3 b = next.position - key.position;
        // This is the mean of both steps, whatever the key times: coordinates 0, 2 and 8 give a =
        // 2, b = 6 and a gradient of 4 at the middle key.
        key.gradient = a + (b - a) * 0.5f;
        // The negative fraction continues the turn past the key, away from the previous one. For
        // turns about one axis of 0, 30 and 90 degrees, qa is 40, qb is 50 and qm is 45; the
        // controls become 15 and 45, mirrored about the key so that the turn passes through it
        // smoothly.
        Quat qa = slerp(key.orientation, previous.orientation, -kThird);
        Quat qb = slerp(key.orientation, next.orientation, kThird);
        Quat qm = slerp(qa, qb, 0.5f);
        key.inControl = slerp(key.orientation, qm, -1.0f);
        key.outControl = slerp(key.orientation, qm, 1.0f);
    }
    Keyframe& last = keys_[n];
    last.inControl = slerp(last.orientation, keys_[n - 1].orientation, kThird);
    last.gradient = last.position - keys_[n - 1].position;
}

bool KeyframeTrack::timesRise() const {
    // The negated comparison also rejects a NaN time; an empty or single-key track passes.
    for (size_t i = 1; i < keys_.size(); ++i)
        if (!(keys_[i].time > keys_[i - 1].time)) return false;
    return true;
}

int KeyframeTrack::cameraSegment(double sceneTime) const {
    // With keys at 0, 5 and 10, time 5 belongs to segment 1 and time 10 to none. Writing i + 1 <
    // size avoids the wrap that size - 1 would give on an empty track.
    for (size_t i = 0; i + 1 < keys_.size(); ++i)
        if (keys_[i].time <= sceneTime && sceneTime < keys_[i + 1].time) return static_cast<int>(i);
    return -1;
}

int KeyframeTrack::objectSegment(double sceneTime) const {
    // The closed upper end makes time 5 in keys 0, 5, 10 the end of segment 0, and time 10 still
    // the end of segment 1.
    for (size_t i = 0; i + 1 < keys_.size(); ++i)
        if (keys_[i].time <= sceneTime && sceneTime <= keys_[i + 1].time) return static_cast<int>(i);
    return -1;
}

// k must be from 0 to size() - 2; it is not checked, so a -1 from the segment searches must be
// caught first.
TrackPose KeyframeTrack::evaluateSegment(int k, double sceneTime) const {
    const Keyframe& from = keys_[static_cast<size_t>(k)];
    const Keyframe& to = keys_[static_cast<size_t>(k) + 1];
    double span = static_cast<double>(to.time) - static_cast<double>(from.time);
    // Keys at 4 and 6 give t = 0.25 at time 4.5. The zero test keeps two keys at the same time
    // from dividing by zero.
    float t = span == 0.0 ? 1.0f : static_cast<float>((sceneTime - static_cast<double>(from.time)) / span);
    TrackPose pose;
    pose.position = hermite(from.position, to.position, from.gradient, to.gradient, t);
    pose.orientation = bezierSlerp(from.orientation, to.orientation, from.outControl, to.inControl, t);
    Mat4 r = toMatrix(pose.orientation);
    pose.forward = column(r, 0);
    pose.side = column(r, 1);
    pose.up = column(r, 2);
    return pose;
}

bool KeyframeTrack::evaluateObject(double sceneClock, Vec3& position, Quat& orientation, Vec3& look,
                                   Vec3& right) const {
    if (!evaluable()) return false;
    double t = sceneClock;
    if (static_cast<double>(keys_[0].time) > t) return false;
    int k = objectSegment(t);
    // The first key is already reached, so no segment means the clock is past every key. When the
    // first key is at 0, the object goes back to that key's pose.
    if (k < 0) {
        k = 0;
        t = 0.0;
    }
    TrackPose pose = evaluateSegment(k, t);
    position = pose.position;
    orientation = pose.orientation;
    look = pose.forward;
    right = -pose.side;
    return true;
}

}  // namespace vantor

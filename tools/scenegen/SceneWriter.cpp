/*
 * Turns one scene's shots into the text of a keyframed scene: header lines, the camera's track,
 * then a named track for each ship. Every shot is prepared and checked before any text is built,
 * ships first because the camera is prepared against them. A track samples its path at the key
 * times, converts each pose to a quaternion and tests it before writing it. The first failure
 * abandons the text and returns an empty string with the shot's line in the error.
 */
#include "SceneWriter.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "ShotPaths.h"
#include "math/TextForms.h"

namespace scenegen {

using vantor::Quat;
using vantor::Vec3;

namespace {

// The engine reads R*(1,0,0) and R*(0,0,1) from (m[0], m[4], m[8]) and (m[2], m[6], m[10]).
bool quaternionGives(const Quat& q, const Vec3& forward, const Vec3& up) {
    // Rebuilds both axes from the quaternion and allows each an error shorter than 0.001, so a
    // rotation that misses its pose is reported, not written.
    vantor::Mat4 m = vantor::toMatrix(q);
    Vec3 f{m[0], m[4], m[8]}, u{m[2], m[6], m[10]};
    return vantor::length(f - forward) < 1e-3f && vantor::length(u - up) < 1e-3f;
}

std::string vec3Text(const Vec3& v) {
    char text[128];
    vantor::formatVec3(text, sizeof text, v);
    return text;
}

std::string quatText(const Quat& q) {
    char text[160];
    vantor::formatQuat(text, sizeof text, q);
    return text;
}

// Keys fall on whole steps, with one more exactly at the end: 10 s in steps of 3 gives 0, 3, 6, 9
// and 10. The small subtraction stops a quotient a hair above a whole number from adding a key
// almost on top of the last one. The step must be above zero.
std::vector<double> keyTimes(const ShotPath& path) {
    std::vector<double> times;
    int steps = static_cast<int>(std::ceil(path.seconds() / path.step() - 1e-6));
    for (int i = 0; i < steps; ++i) times.push_back(i * path.step());
    times.push_back(path.seconds());
    return times;
}

// One keyframe block; ships carry their model up along -R*(0,0,1), as a keyframed mesh reads it.
bool writeTrack(const ShotPath& path, bool ship, std::string* out, std::string* error) {
    std::vector<double> times = keyTimes(path);
    // The "freeze" numbers are key indices counted from 0, not seconds. Fractions are cut off,
    // repeats merge, and an index past the last key has no effect.
    std::set<int> frozen;
    if (path.shot().has("freeze"))
        for (double k : path.shot().values.at("freeze")) frozen.insert(static_cast<int>(k));
    // All poses are worked out first, because a gradient needs the key after its own.
    std::vector<Pose> poses;
    for (double t : times) poses.push_back(path.at(t));
    *out += "KEYFRAMES\n";
    for (size_t i = 0; i < times.size(); ++i) {
        const Pose& pose = poses[i];
        Vec3 up = ship ? pose.up * -1.0f : pose.up;
        Quat q = quaternionFromAxes(pose.forward, up);
        if (!quaternionGives(q, pose.forward, up)) {
            *error = "no rotation found for the key at " + std::to_string(times[i]) + " s";
            return false;
        }
        char time[64];
        snprintf(time, sizeof time, "time %f\n", times[i]);
        *out += "keyframe\n";
        *out += time;
        if (frozen.count(static_cast<int>(i))) *out += "freeze\n";
        *out += "position " + vec3Text(pose.position) + "\n";
        if (path.shot().has("gradients")) {
            // The tangent the loader computes from the neighbours, written for the reader's benefit.
            size_t a = i == 0 ? 0 : i - 1, b = i + 1 < poses.size() ? i + 1 : i;
            // Inner keys take half the difference between their neighbours, end keys the whole
            // difference to their only one: positions 0, 4, 10 along an axis give 4, 5, 6.
            Vec3 g = poses[b].position - poses[a].position;
            if (a + 2 == b) g = g * 0.5f;
            *out += "gradient " + vec3Text(g) + "\n";
        }
        *out += "quaternion " + quatText(q) + "\nend\n\n";
    }
    *out += "ENDKEYS\n";
    return true;
}

}  // namespace

std::string writeScene(const SceneSpec& scene, const std::string& listFile, std::string* error) {
    auto fail = [&](int line, const std::string& message) {
        *error = listFile + ":" + std::to_string(line) + ": " + message;
        // Empty can stand for failure because a finished text starts with "scene".
        return std::string();
    };
    std::vector<ShotPath> ships(scene.ships.size());
    for (size_t i = 0; i < scene.ships.size(); ++i) {
        std::string message;
        if (scene.ships[i].kind == "follow") return fail(scene.ships[i].line, "ships fly lines and arcs");
        // Ships are prepared with an empty list, so none can depend on another.
        if (!ships[i].prepare(scene.ships[i], {}, &message)) return fail(scene.ships[i].line, message);
    }
    ShotPath camera;
    std::string message;
    if (!camera.prepare(scene.camera, ships, &message)) return fail(scene.camera.line, message);
    for (const ShotPath& ship : ships)
        if (ship.seconds() < camera.seconds())
            return fail(ship.shot().line, "a ship's track must last as long as the camera's");

    std::string text = "scene\n";
    for (const std::string& line : scene.header) text += line + "\n";
    if (!writeTrack(camera, false, &text, &message)) return fail(scene.camera.line, message);
    for (const ShotPath& ship : ships) {
        text += "set " + ship.shot().subject + "\n";
        if (!writeTrack(ship, true, &text, &message)) return fail(ship.shot().line, message);
    }
    text += "end";
    return text;
}

}  // namespace scenegen

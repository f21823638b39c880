/*
 * Chooses the world and scene to begin with, then derives the camera and the fades from the scene
 * clock. attach has to come before startFirstScene, or no world is found. Within a frame
 * updateCamera goes first: it stores the sceneTime that activeFades reads and the flown pose that
 * applyLookTargets then overrides.
 */
#include "motion/SceneDirector.h"

#include <cstdio>

#include "math/Random.h"
#include "scene/DataFaults.h"
#include "scene/SceneClock.h"
#include "settings/Settings.h"

namespace vantor {

const char* const kGalaxyWorlds[3] = {"blue_galaxy", "green_galaxy", "red_galaxy"};

// Falls back to the first playable world in catalogue order, and to null when there is none.
World* startingWorld(const WorldCatalogue& worlds, const char* name) {
    World* world = FindWorld(worlds, name);
    if (world != nullptr && world->playable()) return world;
    for (const auto& candidate : worlds)
        if (candidate->playable()) return candidate.get();
    return nullptr;
}

namespace {

// The highest draw, 32767, yields scale itself, so a scale just under a whole number keeps the
// result in range: 2.9 gives 0 to 2, the indices of kGalaxyWorlds, where 3.0 could give 3.
int truncatedDraw(float scale) { return static_cast<int>(static_cast<float>(randomInt()) / 32767.0f * scale); }

// Opacity of a fade window at scene time t; rising windows go from clear to covered.
bool fadeAt(const FadeWindow& window, double t, bool rising, float& alpha) {
    // Both ends belong to the window. For one from 2 to 4, t = 2.5 gives an alpha of 0.25 when
    // rising and 0.75 when falling.
    if (!(window.start <= t && t <= window.end)) return false;
    double span = static_cast<double>(window.end) - window.start;
    if (span <= 0.0) return false;  // a window of no length means no fade
    float f = static_cast<float>((t - window.start) / span);
    alpha = rising ? f : 1.0f - f;
    return true;
}

}  // namespace

// Only the addresses are kept, so both objects must outlive their use here.
void SceneDirector::attach(const WorldCatalogue& worlds, ObjectRegistry& dynamicObjects) {
    worlds_ = &worlds;
    dynamicObjects_ = &dynamicObjects;
}

void SceneDirector::placeStartCamera() {
    position = {0.0f, 0.0f, 1500.0f};
    eyePoint = position;
    viewDirection = {0.0f, 0.0f, -1.0f};
    upVector = {0.0f, 1.0f, 0.0f};
}

void SceneDirector::startFirstScene() {
    sceneClock.start(settings.TimeScale);
    snprintf(nextSceneName, sizeof nextSceneName, "scene%d.txt", truncatedDraw(3.9f));
    const char* worldName = kGalaxyWorlds[truncatedDraw(2.9f)];
    World* world = worlds_ != nullptr ? startingWorld(*worlds_, worldName) : nullptr;
    // A non-null world implies worlds_ is set, so the second lookup never follows a null pointer.
    if (world == nullptr || world != FindWorld(*worlds_, worldName))
        reportDataFault("worlds.txt", 0, "world \"%s\" to start with is not playable; starting with \"%s\"", worldName,
                        world != nullptr ? world->name : "none");
    activeWorld = world;
    snprintf(sceneDirectory, sizeof sceneDirectory, "%s", world != nullptr ? world->sceneDirectory : "");
    cycleCounter = truncatedDraw(3.8f);
    nextNamedIn[0] = '\0';
    loadScene();
    if (!settings.Galaxy) sceneEnded = true;
}

// Clears the pointers into loaded data and both tracks, so that none is followed once that data is
// freed; what attach set stays.
void SceneDirector::forgetData() {
    activeWorld = pendingWorld = playableWorld_ = nullptr;
    worldChange = false;
    playableName_[0] = '\0';
    orientTarget = crosslookFrom = crosslookTo = nullptr;
    cameraTrack.clear();
    skippedTrack_.clear();
}

void SceneDirector::updateCamera() {
    eyePoint = position;
    sceneTime = sceneClock.seconds;
    if (!cameraTrack.evaluable()) return;  // a track of fewer than two keys is never flown
    int k = cameraTrack.cameraSegment(sceneTime);
    // A negative segment ends the scene: clock and sceneTime both return to zero, so the pose and
    // the fades of this frame agree on the first key.
    if (k < 0) {
        k = 0;
        sceneTime = 0.0;
        sceneClock.seconds = 0.0f;
        sceneEnded = true;
    }
    const Keyframe& key = cameraTrack[static_cast<size_t>(k)];
    // A freeze key moves position alone; eyePoint keeps the position from before this call, and
    // the view keeps its last direction.
    if (key.freeze) {
        position = key.position;
        return;
    }
    TrackPose pose = cameraTrack.evaluateSegment(k, sceneTime);
    position = pose.position;
    eyePoint = pose.position;
    orientation = pose.orientation;
    viewDirection = pose.forward;
    upVector = pose.up;
}

void SceneDirector::applyLookTargets() {
    if (orientTarget != nullptr) {
        Vec3 towards = orientTarget->position - position;
        if (length(towards) > 0.0f) viewDirection = normalized(towards);
    }
    // This pair wins over orientTarget. With objects at (0,0,0) and (10,0,0) and a distance of 5,
    // the camera stands at (-5,0,0) looking along +X, both objects in line.
    if (crosslookFrom != nullptr && crosslookTo != nullptr) {
        Vec3 line = crosslookTo->position - crosslookFrom->position;
        if (length(line) > 0.0f) {
            Vec3 d = normalized(line);
            position = crosslookFrom->position - d * crosslookDistance;
            eyePoint = position;
            viewDirection = d;
        }
    }
}

int SceneDirector::activeFades(FadeLayer layers[4]) const {
    struct Rule {
        const FadeWindow* window;
        float gray;
        bool rising;
    };
    const Rule rules[] = {
        {&fadeToBlack, 0.0f, true},
        {&fadeFromBlack, 0.0f, false},
        {&fadeToWhite, 1.0f, true},
        {&fadeFromWhite, 1.0f, false},
    };
    int count = 0;
    for (const Rule& rule : rules) {
        float alpha = 0.0f;
        // Overlapping windows each add a layer, in the order of the rules; four rules can never
        // overfill the four layers.
        if (fadeAt(*rule.window, sceneTime, rule.rising, alpha)) layers[count++] = {rule.gray, alpha};
    }
    return count;
}

}  // namespace vantor

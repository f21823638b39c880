#pragma once
// The director plays the show: it picks the first scene, advances the camera along the current scene's
// track, loads the scene the finished one names (switching worlds when it asks), and holds what the
// scene file set for the frame: fades, fog, space dust and the look constraints. It is the Camera that
// every Draw receives.
#include "math/Quat.h"
#include "motion/SceneFog.h"
#include "scene/Camera.h"
#include "scene/KeyframeTrack.h"
#include "scene/ObjectRegistry.h"
#include "scene/WorldCatalogue.h"

namespace vantor {

class DataTextReader;

struct FadeWindow {
    float start = -1.0f;  // seconds of scene time; (-1, -1) is never active
    float end = -1.0f;
};

// One colour layer over the view: black or white at an opacity.
struct FadeLayer {
    float gray;   // 0 black, 1 white
    float alpha;
};

// The galaxy worlds the show opens in, in the order startFirstScene draws among them.
extern const char* const kGalaxyWorlds[3];
// The world the show starts in when it draws `name`: that world, or the first playable one of the
// catalogue when it is missing or cannot be shown; nullptr when no world can.
World* startingWorld(const WorldCatalogue& worlds, const char* name);

class SceneDirector : public Camera {
public:
    static constexpr size_t kDirectoryCapacity = 200;
    static constexpr size_t kSceneNameCapacity = 100;

    // The catalogue "world" lines look worlds up in, and the dynamic objects "set" lines drive.
    void attach(const WorldCatalogue& worlds, ObjectRegistry& dynamicObjects);

    // Before the loading screen: at (0, 0, 1500) looking along -z, up +y.
    void placeStartCamera();
    // The first galaxy world and scene, chosen with randomInt; with Galaxy off the scene ends at once.
    void startFirstScene();
    // Reads the scene file named by the scene directory and the next scene name.
    void loadScene();
    // The camera evaluation at the scene clock; raises sceneEnded when the track has run out.
    void updateCamera();
    // Orient target, then crosslook pair, from this frame's object positions.
    void applyLookTargets();
    // Lets go of every world, object and key of the data set it played (which is about to go): until
    // the next scene is entered it plays nothing.
    void forgetData();

    // The fade layers active at the current scene time, in drawing order; returns how many.
    int activeFades(FadeLayer layers[4]) const;

    Quat orientation{0.0f, 0.0f, 0.0f, 1.0f};
    KeyframeTrack cameraTrack;
    double sceneTime = 0.0;
    bool sceneEnded = false;
    char sceneDirectory[kDirectoryCapacity] = {};
    char nextSceneName[kSceneNameCapacity] = {};
    World* pendingWorld = nullptr;
    bool worldChange = false;
    World* activeWorld = nullptr;
    SceneObject* orientTarget = nullptr;
    SceneObject* crosslookFrom = nullptr;
    SceneObject* crosslookTo = nullptr;
    float crosslookDistance = 0.0f;
    int cycleCounter = 0;
    FadeWindow fadeFromBlack, fadeToBlack, fadeFromWhite, fadeToWhite;
    bool spaceDustEnabled = true;
    FogParameters fog;
    FogOutput* fogOutput = nullptr;
    // A scene file that cannot be opened is shown in a message box (once per path, for the first eight
    // paths) as well as reported.
    bool unopenedMessageBox = true;

    // What the last load read: the path, and how many loads there have been.
    char currentScenePath[kDirectoryCapacity] = {};
    // Where the next scene name was set (empty at the start), so a missing file is reported at that line.
    char nextNamedIn[kDirectoryCapacity] = {};
    int nextNamedAt = 0;
    unsigned scenesLoaded = 0;

private:
    // Reads one opened scene file; false when it gave no camera track to fly.
    bool readScene(DataTextReader& reader);
    void applyCommand(DataTextReader& reader, float& choiceCount);
    void chooseNext(DataTextReader& reader, const char* text, float choiceCount);
    void chooseWorld(DataTextReader& reader, const char* text);
    SceneObject* findDynamic(DataTextReader& reader, const char* name, const char* what);
    void readTrack(DataTextReader& reader, KeyframeTrack& track);
    void resetForLoad();
    void hideDynamicObjects();
    bool firstReportOfUnopened(const char* path);

    const WorldCatalogue* worlds_ = nullptr;
    ObjectRegistry* dynamicObjects_ = nullptr;
    KeyframeTrack skippedTrack_;
    // The last scene that loaded with a track to fly, played again when a scene cannot be.
    char playableDirectory_[kDirectoryCapacity] = {};
    char playableName_[kSceneNameCapacity] = {};
    World* playableWorld_ = nullptr;
    static constexpr int kUnopenedCapacity = 8;
    char unopenedPaths_[kUnopenedCapacity][kDirectoryCapacity] = {};
    int unopenedCount_ = 0;
};

}  // namespace vantor

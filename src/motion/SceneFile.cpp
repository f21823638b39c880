// Scene files: the commands after the "scene" line, read into the director by loadScene.
#include <cstdio>
#include <cstring>

#include "motion/SceneDirector.h"
#include "platform/MessageBox.h"
#include "scene/DataFaults.h"
#include "scene/DataTextReader.h"
#include "scene/SceneClock.h"
#include "scene/SceneObject.h"
#include "settings/Settings.h"

namespace vantor {
namespace {

constexpr size_t kNameCapacity = 16;  // world and object names: 15 characters

// The pattern must hold two %f conversions, one for each pointer. The numbers go straight into the
// window, so a line with only the first one moves start and leaves end as it was.
void scanWindow(DataTextReader& reader, const char* pattern, FadeWindow& window) {
    reader.scanned(sscanf(reader.line(), pattern, &window.start, &window.end), 2);
}

}  // namespace

// Clears what belongs to a single scene. The cycle counter, crosslook distance, scene directory,
// next scene name and fog parameters are kept and carry over from scene to scene.
void SceneDirector::resetForLoad() {
    cameraTrack.clear();
    orientTarget = nullptr;
    crosslookFrom = nullptr;
    crosslookTo = nullptr;
    sceneEnded = false;
    fogEnabled = false;
    spaceDustEnabled = true;
    fadeFromBlack = fadeToBlack = fadeFromWhite = fadeToWhite = FadeWindow();
}

// Must run before a scene file is read: its "set" lines then bring back the objects they name with
// new keys, and the others stay hidden with no keys left from the scene before.
void SceneDirector::hideDynamicObjects() {
    if (dynamicObjects_ == nullptr) return;
    for (SceneObject* object : *dynamicObjects_) {
        object->keyframes.clear();
        object->active = false;
    }
}

bool SceneDirector::firstReportOfUnopened(const char* path) {
    for (int i = 0; i < unopenedCount_; ++i)
        if (strcmp(unopenedPaths_[i], path) == 0) return false;
    // Past the paths it can remember it shows no more boxes: each would otherwise come back at every load.
    if (unopenedCount_ == kUnopenedCapacity) return false;
    snprintf(unopenedPaths_[unopenedCount_++], kDirectoryCapacity, "%s", path);
    return true;
}

// Reads the next scene and remembers it as playable when it gives a camera track. Otherwise the
// last playable scene is read again; when there is none, or that fails too, sceneEnded is raised.
void SceneDirector::loadScene() {
    resetForLoad();
    // A world asked for by the scene before is entered only now, so that scene kept its own world
    // while it played.
    if (worldChange) {
        activeWorld = pendingWorld;
        worldChange = false;
    }
    // Copies, because the file's own "next" and "world" lines overwrite nextSceneName and
    // sceneDirectory while it is read, and the name of the scene just read is still needed
    // afterwards.
    char directoryOfPath[kDirectoryCapacity], nameOfPath[kSceneNameCapacity], path[kDirectoryCapacity];
    snprintf(directoryOfPath, sizeof directoryOfPath, "%s", sceneDirectory);
    snprintf(nameOfPath, sizeof nameOfPath, "%s", nextSceneName);
    if (snprintf(path, sizeof path, "%s%s", sceneDirectory, nextSceneName) >= static_cast<int>(sizeof path))
        reportDataFault(path, 0, "scene path longer than %zu characters, cut", sizeof path - 1);
    snprintf(currentScenePath, sizeof currentScenePath, "%s", path);
    ++scenesLoaded;

    MemoryFile file;
    DataTextReader reader(file, path);
    bool opened = reader.openMember();
    if (!opened) {
        char text[kDirectoryCapacity + 32];
        snprintf(text, sizeof text, "Scene: %s not open", path);
        if (nextNamedIn[0] != '\0')
            reportDataFault(nextNamedIn, nextNamedAt, "scene file \"%s\" missing", path);
        else
            reportDataFault(path, 0, "scene file missing");
        // The setting is tested first, because firstReportOfUnopened also records the path: one
        // met while boxes are off must not count as shown.
        if (unopenedMessageBox && firstReportOfUnopened(path))
            platform::showMessageBox("ARCHIVE Error", text, platform::MessageIcon::Error);
    }
    hideDynamicObjects();
    bool playable = opened && readScene(reader);
    file.Close();
    if (playable) {
        snprintf(playableDirectory_, sizeof playableDirectory_, "%s", directoryOfPath);
        snprintf(playableName_, sizeof playableName_, "%s", nameOfPath);
        playableWorld_ = activeWorld;
        return;
    }
    if (playableName_[0] == '\0') {
        // Nothing has played yet: move on to whatever this scene named, from the next frame on.
        sceneEnded = true;
        return;
    }
    // Play the last good scene again, in its own world; its lines name what comes after it.
    resetForLoad();
    hideDynamicObjects();
    activeWorld = playableWorld_;
    // Drops a world change the failed scene may have asked for. The directory is put back as well,
    // since the replayed scene may name a next scene without a "world" line.
    worldChange = false;
    snprintf(sceneDirectory, sizeof sceneDirectory, "%s", playableDirectory_);
    if (snprintf(currentScenePath, sizeof currentScenePath, "%s%s", playableDirectory_, playableName_) >=
        static_cast<int>(sizeof currentScenePath))
        reportDataFault(currentScenePath, 0, "scene path longer than %zu characters, cut", sizeof currentScenePath - 1);
    MemoryFile again;
    DataTextReader fallback(again, currentScenePath);
    if (fallback.openMember() && readScene(fallback)) return;
    // Forgotten so that a later failure ends the scene at once instead of trying this one again.
    playableName_[0] = '\0';
    sceneEnded = true;
}

// Lines before the "scene" line are skipped. A file without "end" is reported but still plays if
// its camera track can be evaluated.
bool SceneDirector::readScene(DataTextReader& reader) {
    do {
        if (!reader.readLine()) {
            reader.fault("scene file without a \"scene\" line");
            return false;
        }
    } while (!startsWith(reader.line(), "scene"));
    // chooseNext cuts 1.9 to 1, so without a "random" line the next scene's index is 0 or 1. The
    // count starts afresh for each file.
    float choiceCount = 1.9f;
    for (;;) {
        if (!reader.readLine()) {
            reader.fault("scene file without \"end\"");
            break;
        }
        if (startsWith(reader.line(), "end")) break;
        applyCommand(reader, choiceCount);
    }
    if (!cameraTrack.evaluable()) {
        reader.fault("scene has no camera track");
        return false;
    }
    return true;
}

// A later "next" or "world" line replaces an earlier one. "random" and "cycle" affect only the
// "next" lines below them, because the index is worked out when "next" is read.
void SceneDirector::applyCommand(DataTextReader& reader, float& choiceCount) {
    const char* line = reader.line();
    if (startsWith(line, "next")) chooseNext(reader, line + 4, choiceCount);
    if (startsWith(line, "world")) chooseWorld(reader, line + 5);
    // Placed after a plain "next", this replaces its choice when Galaxy is on and leaves it alone
    // otherwise.
    if (startsWith(line, "regnext") && settings.Galaxy) chooseNext(reader, line + 7, choiceCount);
    if (startsWith(line, "regworld") && settings.Galaxy) chooseWorld(reader, line + 8);
    if (startsWith(line, "reset")) {
        orientTarget = nullptr;
        crosslookFrom = crosslookTo = nullptr;
    }
    if (startsWith(line, "cycle")) {
        ++cycleCounter;
        if (cycleCounter > 10) cycleCounter = 0;
    }
    if (startsWith(line, "KEYFRAMES")) readTrack(reader, cameraTrack);
    if (startsWith(line, "crosslook")) {
        char from[DataTextReader::kLineCapacity], to[DataTextReader::kLineCapacity];
        float distance = 0.0f;
        // Without its distance the line still sets the pair; the distance stays as it was.
        const int assigned = sscanf(line, "crosslook %255s %255s %f", from, to, &distance);
        if (reader.scanned(assigned, 2)) {
            SceneObject* a = findDynamic(reader, from, "crosslook");
            SceneObject* b = findDynamic(reader, to, "crosslook");
            // Both must be found before either is stored, so a wrong name cannot leave a
            // half-changed pair.
            if (a != nullptr && b != nullptr) {
                crosslookFrom = a;
                crosslookTo = b;
                if (assigned == 3)
                    crosslookDistance = distance;
                else
                    reader.note("crosslook without a distance keeps the last one, %g", crosslookDistance);
            }
        }
    }
    if (startsWith(line, "orient")) {
        char name[kNameCapacity];
        if (reader.scanName(line + 6, name, sizeof name, "object name")) {
            SceneObject* target = findDynamic(reader, name, "orient");
            if (target != nullptr) orientTarget = target;
        }
    }
    if (startsWith(line, "set")) {
        char name[kNameCapacity];
        SceneObject* object = nullptr;
        if (reader.scanName(line + 3, name, sizeof name, "object name")) object = findDynamic(reader, name, "set");
        if (object != nullptr) {
            object->active = true;
            readTrack(reader, object->keyframes);
        } else {
            // The block has to be read even so, or its lines would be tested as scene commands.
            skippedTrack_.clear();
            skippedTrack_.readKeyframes(reader);  // its keyframe block belongs to no object
        }
    }
    float count = 0.0f;
    // The count is the highest index, not the number of scenes: "random 4" gives 4.9, cut to 4, so
    // the index can be 0 to 4.
    if (startsWith(line, "random") && reader.scanned(sscanf(line, "random %f", &count), 1)) choiceCount = count + 0.9f;
    if (startsWith(line, "regrandom") && settings.Galaxy && reader.scanned(sscanf(line, "regrandom %f", &count), 1))
        choiceCount = count + 0.9f;
    if (startsWith(line, "fback")) scanWindow(reader, "fback %f %f", fadeFromBlack);
    if (startsWith(line, "fout")) scanWindow(reader, "fout %f %f", fadeToBlack);
    if (startsWith(line, "wback")) scanWindow(reader, "wback %f %f", fadeFromWhite);
    if (startsWith(line, "wout")) scanWindow(reader, "wout %f %f", fadeToWhite);
    if (startsWith(line, "expfog")) {
        fogEnabled = true;
        fog.mode = FogParameters::kExponential;
        reader.scanned(sscanf(line, "expfog %f", &fog.density), 1);
        if (fogOutput != nullptr) fogOutput->exponentialFog(fog.density);
    }
    if (startsWith(line, "linefog")) {
        fogEnabled = true;
        fog.mode = FogParameters::kLinear;
        reader.scanned(sscanf(line, "linefog %f %f", &fog.start, &fog.end), 2);
        if (fogOutput != nullptr) fogOutput->linearFog(fog.start, fog.end);
    }
    if (startsWith(line, "fogcolor")) {
        // Fog is turned on but the mode is left alone, so without an "expfog" or "linefog" line
        // the mode set last still holds.
        fogEnabled = true;
        reader.scanned(sscanf(line, "fogcolor V(%f %f %f)", &fog.color[0], &fog.color[1], &fog.color[2]), 3);
        fog.color[3] = 1.0f;
        if (fogOutput != nullptr) fogOutput->fogColor(fog.color);
    }
    if (startsWith(line, "soff")) spaceDustEnabled = false;
}

void SceneDirector::chooseNext(DataTextReader& reader, const char* text, float choiceCount) {
    char family[kSceneNameCapacity];
    if (!reader.scanName(text, family, sizeof family, "scene name")) return;
    int n = 0;
    // Written as a negated test so that NaN, which fails the comparison, is caught here too and
    // never reaches the cast to int.
    if (!(choiceCount >= 0.0f))
        reader.fault("negative choice count counts as 0");
    else
        n = choiceCount < 1000.0f ? static_cast<int>(choiceCount) : 1000;  // beyond any cycle counter
    int index = 0;
    // The loop gives cycleCounter modulo n + 1. With the counter at 7 and "random 2", n is 2 and 7
    // goes to 4, then 1, so family "a" becomes "a1.txt". With n at 0 the index stays 0.
    if (n > 0) {
        index = cycleCounter;
        while (index > n) index -= n + 1;
    }
    snprintf(nextNamedIn, sizeof nextNamedIn, "%s", reader.path());
    nextNamedAt = reader.lineNumber();
    if (snprintf(nextSceneName, sizeof nextSceneName, "%s%d.txt", family, index) >=
        static_cast<int>(sizeof nextSceneName))
        reader.fault("next scene name longer than %zu characters, cut", sizeof nextSceneName - 1);
}

// The world becomes active only at the next loadScene. sceneDirectory changes at once but is
// joined to the scene name only there, so "world" and "next" may come in either order. An unknown
// or unplayable world leaves everything as it was.
void SceneDirector::chooseWorld(DataTextReader& reader, const char* text) {
    char name[kNameCapacity];
    if (!reader.scanName(text, name, sizeof name, "world name")) return;
    World* world = worlds_ != nullptr ? FindWorld(*worlds_, name) : nullptr;
    if (world == nullptr || !world->playable()) {
        reader.fault(world == nullptr ? "world \"%s\" is not in the catalogue" : "world \"%s\" cannot be shown", name);
        return;
    }
    pendingWorld = world;
    snprintf(sceneDirectory, sizeof sceneDirectory, "%s", world->sceneDirectory);
    worldChange = true;
}

SceneObject* SceneDirector::findDynamic(DataTextReader& reader, const char* name, const char* what) {
    SceneObject* object = dynamicObjects_ != nullptr ? dynamicObjects_->Find(name) : nullptr;
    if (object == nullptr) reader.fault("%s: no dynamic object \"%s\"", what, name);
    return object;
}

void SceneDirector::readTrack(DataTextReader& reader, KeyframeTrack& track) {
    // Taken before the block is read, because reading moves the reader on; both faults then point
    // to the line that opened the block.
    int blockLine = reader.lineNumber();
    track.readKeyframes(reader);
    track.prepare();
    if (track.size() < 2) reportDataFault(reader.path(), blockLine, "keyframe block with fewer than two keys");
    if (!track.timesRise()) reportDataFault(reader.path(), blockLine, "key times do not rise");
}

}  // namespace vantor

/*
 * Loads the show's data and moves it on one frame at a time. loadData fills the catalogues, start
 * seeds and cuts to the first scene, and from then on each stepFrame moves clock, camera and
 * objects. The objects it updates are those in the current lists, which refreshCurrentLists copies
 * from the active world, plus the dynamic ones. enterScene jumps to a named scene, and
 * takeDataFrom swaps in a newly loaded data set.
 */
#include "show/ShowSequence.h"

#include <algorithm>
#include <cstdio>

#include "assets/DataFileSource.h"
#include "assets/DiagnosticLog.h"
#include "assets/MemoryFile.h"
#include "math/Random.h"
#include "objects/ObjectBlockTypes.h"
#include "scene/DataFaults.h"
#include "scene/SceneClock.h"
#include "settings/Settings.h"

namespace vantor {

ShowSequence show;

namespace {

void updateAll(const ObjectRegistry& list, double frameDelta) {
    for (SceneObject* object : list) object->Update(frameDelta);
}

}  // namespace

ShowSequence::ShowSequence() { director.attach(worlds, dynamicObjects); }

void ShowSequence::loadData(AssetService& assets, LoadProgress* progress) {
    if (progress != nullptr) progress->loadStarting();
    loader = std::make_unique<ObjectFileLoader>(assets, kObjectBlockTypes, kObjectBlockTypeCount, progress);
    assets.beginDataSet();
    spaceDust.mode = ParticleSystem::kDust;
    const char* dustImage = "textures\\particle.jpg";
    AssetResult dustTexture = assets.loadTexture(TextureKind::Plain, dustImage);
    // Without a texture name the old one stays; a fault is reported and the load goes on.
    if (dustTexture.name != 0) spaceDust.texture = dustTexture.name;
    if (dustTexture.fault != nullptr) reportDataFault(dustImage, 0, "space dust texture: %s", dustTexture.fault);
    spaceDust.hasTexture = true;
    spaceDust.size = 0.3f;
    spaceDust.setCount(800);
    director.placeStartCamera();
    logText("Load environment...");
    LoadEnvironments(environments, "env.txt", *loader);
    logText("Load static objects...");
    // Worlds are loaded with the environments as input, so env.txt has to come first.
    LoadWorlds(worlds, environments, "worlds.txt", *loader);
    logText("Load dynamic objects...");
    if (!loader->LoadObjectFile(dynamicObjects, "dynamic.txt")) reportDataFault("dynamic.txt", 0, "missing file");
    assets.endDataSet();
    reserveCurrentLists();
    sceneClock.seconds = 0.0f;
}

void ShowSequence::reserveCurrentLists() {
    // The current lists take each world's lists every frame: room for the largest now, none in a frame.
    size_t firstPass = 0, postPass = 0, objects = 0;
    for (const auto& world : worlds) {
        firstPass = std::max(firstPass, world->firstPass().size());
        postPass = std::max(postPass, world->postPass().size());
        objects = std::max(objects, world->objects.size());
    }
    currentFirstPass.Reserve(firstPass);
    currentPostPass.Reserve(postPass);
    currentWorldObjects.Reserve(objects);
}

// Seeding comes first so that random draws made while the first scene starts already follow from
// the seed.
void ShowSequence::start(uint32_t seed) {
    seedRandom(seed);
    director.spaceDustEnabled = true;
    director.startFirstScene();
}

void ShowSequence::stepFrame(double frameDelta) {
    // timeScale slows or speeds the clock alone: at 0.5 a delta of 0.04 moves the clock 0.02,
    // while the objects still get 0.04.
    sceneClock.seconds = static_cast<float>(sceneClock.seconds + sceneClock.timeScale * frameDelta);
    director.updateCamera();
    if (director.sceneEnded) {
        // The camera update may find the track finished; the second update then moves the camera
        // in the new scene within this same frame, so the frame does not go out with the old
        // scene's camera.
        director.loadScene();
        director.updateCamera();
    }
    updateObjects(frameDelta);
    director.applyLookTargets();
    director.eyePoint = director.position;
}

void ShowSequence::updateObjects(double frameDelta) {
    updateAll(currentFirstPass, frameDelta);
    updateAll(currentWorldObjects, frameDelta);
    updateAll(dynamicObjects, frameDelta);
    updateAll(currentPostPass, frameDelta);
}

bool ShowSequence::enterScene(World& world, const char* sceneName) {
    char path[SceneDirector::kDirectoryCapacity + SceneDirector::kSceneNameCapacity];
    snprintf(path, sizeof path, "%s%s", world.sceneDirectory, sceneName);
    MemoryFile file;
    // Opened only to learn that the file exists: a false return leaves clock and director as they
    // were.
    if (!openDataFile(file, path)) return false;
    file.Close();
    sceneClock.start(settings.TimeScale);
    director.activeWorld = &world;
    director.worldChange = false;
    snprintf(director.sceneDirectory, sizeof director.sceneDirectory, "%s", world.sceneDirectory);
    snprintf(director.nextSceneName, sizeof director.nextSceneName, "%s", sceneName);
    director.loadScene();
    return true;
}

void ShowSequence::refreshCurrentLists() {
    const World* world = director.activeWorld;
    // Without an active world the lists keep their last contents.
    if (world == nullptr) return;
    currentFirstPass.CopyFrom(world->firstPass());
    currentPostPass.CopyFrom(world->postPass());
    currentWorldObjects.CopyFrom(world->objects);
}

void ShowSequence::takeDataFrom(ShowSequence& fresh) {
    std::swap(environments, fresh.environments);
    std::swap(worlds, fresh.worlds);
    std::swap(dynamicObjects, fresh.dynamicObjects);
    std::swap(loader, fresh.loader);
    std::swap(spaceDust.texture, fresh.spaceDust.texture);
    // These lists still point at objects whose loader now belongs to fresh, so they are emptied
    // before anything can update them, then sized for the new worlds.
    currentFirstPass.Clear();
    currentWorldObjects.Clear();
    currentPostPass.Clear();
    reserveCurrentLists();
    director.forgetData();
}

void ShowSequence::clearLists() {
    worlds.clear();
    environments.clear();
    dynamicObjects.Clear();
    currentFirstPass.Clear();
    currentPostPass.Clear();
    currentWorldObjects.Clear();
}

}  // namespace vantor

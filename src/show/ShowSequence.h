#pragma once
// The show's own sequence, shared by the saver, the still renderer and the trace tool: the data loaded
// in catalogue order, the first scene, and the per-frame steps that move the clock, the camera and the
// objects. Drawing is not part of it; the frame composer reads what it leaves.
#include <cstdint>
#include <memory>

#include "assets/AssetService.h"
#include "motion/SceneDirector.h"
#include "objects/ParticleSystem.h"
#include "scene/ObjectFileLoader.h"
#include "scene/ObjectRegistry.h"
#include "scene/WorldCatalogue.h"

namespace vantor {

class ShowSequence {
public:
    ShowSequence();

    // Start-up before the timed loading screen: the space dust, the start camera, then "env.txt",
    // "worlds.txt" and "dynamic.txt" in that order, each block told to `progress`.
    void loadData(AssetService& assets, LoadProgress* progress = nullptr);
    // After the loading screen: seeds the shared random generator, switches the space dust on and
    // starts the first scene.
    void start(uint32_t seed);
    // One frame's steps before drawing: scene clock, camera, a scene change when the track has run out,
    // every object's Update in the four lists, the look constraints and the eye point.
    void stepFrame(double frameDelta);
    // Every object's Update in the four lists, in that order (the part of a frame explore mode keeps).
    void updateObjects(double frameDelta);
    // Puts the director into scene file `sceneName` of `world`, as if the show had just cut to it; false
    // when the archive has no such file.
    bool enterScene(World& world, const char* sceneName);
    // What the frame composer does first: the current lists become the active world's.
    void refreshCurrentLists();
    // Empties the catalogues and lists at shutdown; the objects stay alive with the loader.
    void clearLists();
    // Takes the catalogues, the dynamic objects, their loader and the space dust's picture from `fresh`
    // (a data set loaded again) and hands this one's back to it, to go with it. The director keeps its state but points at no
    // world, object or track of the old data: the caller enters a scene of the new data next.
    void takeDataFrom(ShowSequence& fresh);

    EnvironmentCatalogue environments;
    WorldCatalogue worlds;
    ObjectRegistry dynamicObjects;
    ObjectRegistry currentFirstPass;
    ObjectRegistry currentWorldObjects;
    ObjectRegistry currentPostPass;
    ParticleSystem spaceDust;
    SceneDirector director;
    std::unique_ptr<ObjectFileLoader> loader;

private:
    void reserveCurrentLists();
};

extern ShowSequence show;

}  // namespace vantor

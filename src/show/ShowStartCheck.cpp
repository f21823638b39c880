/*
 * Looks through the galaxy worlds for one that can start and has a first scene file, and words the
 * reason when there is none.
 */
#include "show/ShowStartCheck.h"

#include <cstdio>

#include "assets/DataFileSource.h"

namespace vantor {
namespace {

constexpr int kFirstScenes = 4;  // the show starts with one of scene0.txt to scene3.txt

bool hasFirstScene(const World& world) {
    for (int scene = 0; scene < kFirstScenes; ++scene) {
        // The ten characters of scene0.txt fit the 16 extra; sizeof already counts the terminator.
        char path[sizeof world.sceneDirectory + 16];
        snprintf(path, sizeof path, "%sscene%d.txt", world.sceneDirectory, scene);
        MemoryFile file;
        if (openDataFile(file, path)) return true;
    }
    return false;
}

}  // namespace

std::string showStartProblem(const ShowSequence& sequence) {
    const World* first = nullptr;
    for (const char* name : kGalaxyWorlds) {
        const World* world = startingWorld(sequence.worlds, name);
        if (world == nullptr) continue;
        // One world with one such file is enough.
        if (hasFirstScene(*world)) return {};
        // Kept for the message, which names the first startable world's folder.
        if (first == nullptr) first = world;
    }
    if (first == nullptr) return "the data has no world to play: worlds.txt names none with an environment and a scene folder";
    return std::string("the data has no first scene: ") + first->sceneDirectory + " holds none of scene0.txt to scene" +
           std::to_string(kFirstScenes - 1) + ".txt, which the show starts with";
}

}  // namespace vantor

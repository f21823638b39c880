/*
 * Places the show in the world and scene of a StartPlace, and keeps a looped scene coming back.
 * startWhereAsked sets the start once; holdLoopedScene then rewrites the director's next scene,
 * and has to run again whenever the scene's routing may have changed it.
 */
#include "authoring/AuthorStart.h"

#include <cstdio>

namespace vantor {

bool startWhereAsked(ShowSequence& sequence, const StartPlace& place) {
    if (place.world.empty()) return true;
    World* world = FindWorld(sequence.worlds, place.world.c_str());
    if (world == nullptr || !world->playable()) {
        fprintf(stderr, "vantor3d: no world \"%s\" with an environment and a scene folder in worlds.txt\n",
                place.world.c_str());
        return false;
    }
    if (place.scene.empty()) {
        sequence.director.activeWorld = world;  // explore mode: the world as it stands
        return true;
    }
    // An empty scene name was handled above, so this one is a real request.
    if (!sequence.enterScene(*world, place.scene.c_str())) {
        fprintf(stderr, "vantor3d: no scene file %s%s in the data\n", world->sceneDirectory, place.scene.c_str());
        return false;
    }
    holdLoopedScene(sequence.director, place);
    return true;
}

void holdLoopedScene(SceneDirector& director, const StartPlace& place) {
    if (!place.loop || director.activeWorld == nullptr) return;
    // A pending world change is cancelled, so the next load stays in the active world.
    director.worldChange = false;
    snprintf(director.sceneDirectory, sizeof director.sceneDirectory, "%s", director.activeWorld->sceneDirectory);
    snprintf(director.nextSceneName, sizeof director.nextSceneName, "%s", place.scene.c_str());
}

}  // namespace vantor

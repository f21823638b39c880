/*
 * Puts a started show at the world and scene the options name, and keeps it there when looping.
 * Without a world name the show is left as it is. enterScene runs before holdLoopedScene, which
 * does nothing without an active world and otherwise redirects what is loaded next.
 */
#include "shell/AuthorStart.h"

#include <cstdio>

namespace vantor {

bool startWhereAsked(ShowSequence& sequence, const HostOptions& host) {
    if (host.world.empty()) return true;
    World* world = FindWorld(sequence.worlds, host.world.c_str());
    if (world == nullptr || !world->playable()) {
        fprintf(stderr, "vantor3d: no world \"%s\" with an environment and a scene folder in worlds.txt\n",
                host.world.c_str());
        return false;
    }
    if (host.scene.empty()) {
        sequence.director.activeWorld = world;  // explore mode: the world as it stands
        return true;
    }
    if (!sequence.enterScene(*world, host.scene.c_str())) {
        fprintf(stderr, "vantor3d: no scene file %s%s in the data\n", world->sceneDirectory, host.scene.c_str());
        return false;
    }
    holdLoopedScene(sequence.director, host);
    return true;
}

void holdLoopedScene(SceneDirector& director, const HostOptions& host) {
    if (!host.loop || director.activeWorld == nullptr) return;
    // Overwrites the director's own choice of what follows, so this has to run again after each
    // step that may change it.
    director.worldChange = false;
    snprintf(director.sceneDirectory, sizeof director.sceneDirectory, "%s", director.activeWorld->sceneDirectory);
    snprintf(director.nextSceneName, sizeof director.nextSceneName, "%s", host.scene.c_str());
}

}  // namespace vantor

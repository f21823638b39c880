#pragma once
// Where an author's run starts: in the scene of the world the command line names (--world NAME --scene
// FILE), going on from there by the scene's own routing, or playing it again and again (--loop); in
// explore mode, in that world with or without its scene.
#include <string>

#include "show/ShowSequence.h"

namespace vantor {

// What the command line asked for; an empty world is the show's own start.
struct StartPlace {
    std::string world;  // --world NAME
    std::string scene;  // --scene FILE of that world's scene folder; empty in explore mode
    bool loop = false;  // --loop
};

// After show.start: puts the show where the options ask. False, with a message on standard error, when
// the world or the scene is not in the data.
bool startWhereAsked(ShowSequence& sequence, const StartPlace& place);

// With --loop, after every frame step: the next scene to load is the looped one again, in its world.
void holdLoopedScene(SceneDirector& director, const StartPlace& place);

}  // namespace vantor

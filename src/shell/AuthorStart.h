#pragma once
// Where an author's run starts: in the scene of the world the command line names (--world NAME --scene
// FILE), going on from there by the scene's own routing, or playing it again and again (--loop); in
// explore mode, in that world with or without its scene.
#include "render/ShowSequence.h"
#include "shell/HostOptions.h"

namespace vantor {

// After show.start: puts the show where the options ask. False, with a message on standard error, when
// the world or the scene is not in the data.
bool startWhereAsked(ShowSequence& sequence, const HostOptions& host);

// With --loop, after every frame step: the next scene to load is the looped one again, in its world.
void holdLoopedScene(SceneDirector& director, const HostOptions& host);

}  // namespace vantor

#pragma once
// Explore mode's loop: one waiting input per turn and a frame when none is waiting, as the show's; but
// keys and clicks fly the camera instead of ending the show. It ends when the author leaves, a signal
// asks for the end, or frameLimit frames have been drawn (0: no limit).
#include "authoring/ExploreSession.h"
#include "shell/MainLoop.h"

namespace vantor {

// The number of frames drawn. The host's drawFrame runs the session's frame and draws it.
long runExploreLoop(MainLoopHost& host, ExploreSession& session, long frameLimit = 0);

}  // namespace vantor

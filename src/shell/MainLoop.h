#pragma once
// The show's loop: one waiting input per turn, and a frame only when none is waiting; it ends on the
// first exit rule met, after finishing the frame in which it was met.
#include "platform/InputEvent.h"

namespace vantor {

// What the loop needs of the desktop and of the show.
class MainLoopHost {
public:
    virtual ~MainLoopHost() = default;
    virtual bool pollInput(platform::InputEvent& event) = 0;
    // A signal asked the show to end.
    virtual bool terminationRequested() = 0;
    virtual void centreCursor() = 0;
    // The show's frame: its steps at frameDelta seconds, then the composed picture.
    virtual void drawFrame(double frameDelta) = 0;
    virtual void swapBuffers() = 0;
};

// Runs until an exit rule of saverInput is met, a signal asks for the end, or frameLimit frames have
// been drawn (0: no limit). The number of frames drawn.
long runMainLoop(MainLoopHost& host, long frameLimit = 0);

}  // namespace vantor

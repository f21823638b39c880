/*
 * Turns waiting input into saverInput's state and, once none waits, applies the exit rules and
 * draws one timed frame.
 */
#include "shell/MainLoop.h"

#include "settings/Settings.h"
#include "shell/FrameClock.h"
#include "shell/SaverInput.h"

namespace vantor {

long runMainLoop(MainLoopHost& host, long frameLimit) {
    bool running = true;
    long frames = 0;
    // Drops a press or click latched before the loop; the other entries stay, so a Space still
    // marked down ends the show after one frame.
    saverInput.keyState[0] = 0;
    platform::InputEvent event;
    while (running) {
        if (host.terminationRequested()) break;
        // Input first: no frame is drawn in a turn that handled an input.
        if (host.pollInput(event)) {
            saverInput.handle(event);
            // The continue skips drawing, so a close request ends the loop without another frame.
            if (saverInput.closeRequested) running = false;
            continue;
        }
        bool recentre = false;
        if (saverInput.frameEndsShow(settings.MouseExit, recentre)) running = false;
        if (recentre) host.centreCursor();

        FrameClock& clock = frameTiming.frameClock;
        clock.measure();
        clock.restart();
        host.drawFrame(clock.elapsed);
        host.swapBuffers();
        ++frames;
        if (frameLimit > 0 && frames >= frameLimit) running = false;
    }
    return frames;
}

}  // namespace vantor

/*
 * Alternates between draining input and drawing, and checks for an end before each turn. Time
 * spent on input counts towards the next frame, since the clock is restarted at a frame, not at an
 * input. initFrequency must have run, or elapsed stays 0.
 */
#include "shell/ExploreLoop.h"

#include "shell/FrameClock.h"

namespace vantor {

long runExploreLoop(MainLoopHost& host, ExploreSession& session, long frameLimit) {
    long frames = 0;
    platform::InputEvent event;
    FrameClock& clock = frameTiming.frameClock;
    clock.restart();
    while (!host.terminationRequested() && !session.leaving()) {
        if (host.pollInput(event)) {
            session.handle(event);
            continue;
        }
        clock.measure();
        clock.restart();
        host.drawFrame(clock.elapsed);
        host.swapBuffers();
        if (session.wantsRecentre()) host.centreCursor();
        ++frames;
        if (frameLimit > 0 && frames >= frameLimit) break;
    }
    return frames;
}

}  // namespace vantor

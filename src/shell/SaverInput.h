#pragma once
// The show's input state and its exit rules: any key and a left or right click end the show, and so
// does the mouse's travel when MouseExit is set. The desktop's own keys (F10, Alt, keys with Alt held),
// the middle button and the wheel change nothing.
#include <cstdint>

#include "platform/InputEvent.h"

namespace vantor {

// Whose input the show reads.
enum class InputOwner {
    Show,    // full screen: every rule, the cursor put back on the centre
    Window,  // a window on the desktop: keys, clicks and closing; the pointer stays the user's
    Host,    // a host's window: input is the host's, only a close request counts
};

struct SaverInput {
    // 1 while a key is down; entry 0 is set by every key press and left or right click and is cleared
    // only by the main loop's start, so a key pressed and released between two frames still counts.
    uint8_t keyState[256] = {};
    float mouseOffsetX = 0.0f;  // the last pointer offset from the main window's centre, times 0.3
    float mouseOffsetY = 0.0f;
    float mouseTravel = 0.0f;   // the consumed offsets since the frame-rate window last closed
    bool closeRequested = false;
    InputOwner owner = InputOwner::Show;

    // Everything back to the start: keys up, no offsets, no travel, no close request.
    void reset(InputOwner inputOwner);
    // The event handler.
    void handle(const platform::InputEvent& event);
    // At the start of a frame: true when the show ends after it. Consumes the mouse offsets into the
    // travel; recentre is set when the cursor must go back to the centre.
    bool frameEndsShow(bool mouseExit, bool& recentre);
};

extern SaverInput saverInput;

}  // namespace vantor

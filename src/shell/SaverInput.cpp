/*
 * Gathers input events into a small state and decides from it, once a frame, whether the show
 * ends. handle only records; frameEndsShow judges the keys and moves the mouse offsets into the
 * travel. Both work on the shared saverInput, which reset prepares for the given owner.
 */
#include "shell/SaverInput.h"

#include <cstring>

namespace vantor {

SaverInput saverInput;

namespace {

constexpr float kMouseScale = 0.3f;
constexpr float kMouseExitTravel = 7.0f;

}  // namespace

void SaverInput::reset(InputOwner inputOwner) {
    memset(keyState, 0, sizeof keyState);
    mouseOffsetX = mouseOffsetY = mouseTravel = 0.0f;
    closeRequested = false;
    owner = inputOwner;
}

void SaverInput::handle(const platform::InputEvent& event) {
    using platform::InputKind;
    // Comes before the owner test, so a close request counts for a host's window too.
    if (event.kind == InputKind::CloseRequest) {
        closeRequested = true;
        return;
    }
    if (owner == InputOwner::Host) return;
    switch (event.kind) {
    case InputKind::KeyDown:
        if (event.systemKey) return;
        keyState[0] = 1;
        keyState[event.key & 0xFF] = 1;
        return;
    case InputKind::KeyUp:
        if (event.systemKey) return;
        keyState[event.key & 0xFF] = 0;
        return;
    case InputKind::ButtonDown:
        if (event.button == platform::MouseButton::Left || event.button == platform::MouseButton::Right) keyState[0] = 1;
        return;
    case InputKind::MouseMove:
        if (owner != InputOwner::Show) return;
        // Replaces the last offset instead of adding to it: of several moves between two frames
        // only the latest counts.
        mouseOffsetX = static_cast<float>(event.offsetX) * kMouseScale;
        mouseOffsetY = static_cast<float>(event.offsetY) * kMouseScale;
        return;
    default:
        return;
    }
}

bool SaverInput::frameEndsShow(bool mouseExit, bool& recentre) {
    bool ends = keyState[platform::kSpaceKey] != 0 || keyState[0] != 0;
    recentre = false;
    // Signed: to the right and down adds, to the left and up takes away.
    if (mouseOffsetX != 0.0f) {
        mouseTravel += mouseOffsetX;
        mouseOffsetX = 0.0f;
        recentre = true;
    }
    if (mouseOffsetY != 0.0f) {
        mouseTravel += mouseOffsetY;
        mouseOffsetY = 0.0f;
        recentre = true;
    }
    // With offsets scaled by 0.3, 23 pixels to the right give 6.9 and the show goes on; 24 give
    // 7.2 and end it.
    if (mouseExit && mouseTravel > kMouseExitTravel) ends = true;
    return ends;
}

}  // namespace vantor

#pragma once
// Input from the desktop as the show's event handler sees it: what happened, not which toolkit said so.
namespace vantor::platform {

enum class InputKind {
    KeyDown,
    KeyUp,
    ButtonDown,
    Wheel,
    MouseMove,
    CloseRequest,  // the user or the host asked a show window to close
};

enum class MouseButton { Left, Middle, Right, Other };

// Key codes 1-255: printable keys by their character (the space bar is 32), the others above 127.
constexpr int kSpaceKey = 32;

struct InputEvent {
    InputKind kind = InputKind::KeyDown;
    int key = 0;             // KeyDown, KeyUp
    bool systemKey = false;  // F10, Alt, or a key pressed with Alt held: the desktop's own keys
    MouseButton button = MouseButton::Left;  // ButtonDown
    int offsetX = 0;  // MouseMove: the pointer's offset from the main window's centre, in pixels
    int offsetY = 0;
};

}  // namespace vantor::platform

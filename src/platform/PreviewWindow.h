#pragma once
// The preview: a child of another program's window, showing a fixed picture over black.
#include <cstdint>

#include "platform/NativeWindow.h"

namespace vantor::platform {

struct PreviewPicture {
    uint32_t width = 0;
    uint32_t height = 0;
    // Top row first, 3 bytes per pixel. nullptr shows black only on X; on Windows, bitmap 118 of the
    // executable instead.
    const uint8_t* rgb = nullptr;
};

// Opens the child window of window parentWindow (class "ORBXPreview", title "ORBX") at the parent's
// size, paints the picture at its top-left whenever it is exposed and returns 1 once the window is
// gone (the parent was destroyed). Returns 0 when the window cannot be made: no display, parent 0 or
// no such window.
int runPreviewWindow(NativeWindowHandle parentWindow, const PreviewPicture& picture);
// Why this system cannot show the preview in another program's window; nullptr where it can.
const char* previewRefusal();

}  // namespace vantor::platform

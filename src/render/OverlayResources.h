#pragma once
// The textures and display lists of the flat layers, made once at start-up and kept with the context.
#include "platform/OpenGl.h"

namespace vantor {

enum CornerPiece { kCornerRightDown, kCornerLeftDown, kCornerLeftUp, kCornerRightUp, kCornerCount };

struct OverlayResources {
    GLuint digitTexture = 0;    // "c.jpg": 4 x 4 cells of 64 x 64, digits 0-9 and ':' in reading order
    GLuint firstDigitList = 0;  // 13 lists, one per cell
    GLuint loadPicture = 0;
    GLuint glowPicture = 0;
    GLuint corners[kCornerCount] = {};
    float loadingTimer = 0.0f;  // seconds of the timed loading screen so far
};

extern OverlayResources overlayResources;

// Loads "c.jpg" and the loading-screen pictures (resources 129 to 134) and compiles the digit glyphs.
// A piece that cannot be loaded keeps the name 0 and is left out when drawing.
void loadOverlayResources();

}  // namespace vantor

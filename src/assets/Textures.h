#pragma once
// The four ways an image becomes a texture object. Each load makes a new texture name (no cache: the
// same path loaded twice gives two names); names are released with the GL context.
#include "platform/OpenGl.h"

#include <cstdint>

namespace vantor {

// An object's main texture: mipmapped RGB from a JPEG, the resource `resourceId` when fromResource is
// set (the path then only labels it). Logs "Load texture <path> ..." and "failed!\n" when it fails;
// 0 on failure, so the caller's field keeps what it held.
GLuint loadTexture(const char* path, bool fromResource = false, uint16_t resourceId = 0);

// An object's detail texture: the same from the archive member, logged as "Load detail texture <".
GLuint loadDetailTexture(const char* path);

// A loading-screen piece: mipmapped RGBA from the TGA resource `resourceId` (the label is not used to
// find it). 0 on failure; nothing is logged.
GLuint LoadTgaTexture(const char* label, uint16_t resourceId);

// A flare's lens image: level 0 only, RGB, from the archive member. A member that does not decode
// makes no texture at all: 0.
GLuint loadLensTexture(const char* path);

}  // namespace vantor

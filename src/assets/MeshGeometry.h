#pragma once
// Geometry compiled once into a display list: the triangles of one mesh file with their normals and
// texture coordinates, and no other GL state. Objects draw it with one list call.
#include "platform/OpenGl.h"

#include <string>

namespace vantor {

// Whether lists compiled for a show that draws with multitexture carry their texture coordinates for
// units 0 and 1: only where the driver has the entry point that feeds the second unit.
bool meshesFeedBothUnits(bool multiTexture);

struct MeshGeometry {
    GLuint list = 0;  // of the last file loaded; 0 before the first load
    std::string note;  // of the last file loaded: bytes after its tables; empty when none
    float reach = 0.0f;  // of the last file loaded: the farthest vertex's distance from the origin

    // Logs "Load mesh <path> ...", reads and checks the archive member and compiles a new list, which
    // replaces `list` (earlier lists stay for the objects that copied them). A missing or damaged file
    // compiles an empty list and returns what is wrong (for the data report, valid until the next load);
    // nullptr when sound.
    // With bothUnits (see meshesFeedBothUnits) texture coordinates go to units 0 and 1 alike.
    const char* Load(const char* path, bool bothUnits);
};

}  // namespace vantor

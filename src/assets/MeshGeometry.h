#pragma once
// Geometry compiled once into a display list: the triangles of one mesh file with their normals and
// texture coordinates, and no other GL state. Objects draw it with one list call.
#include "platform/OpenGl.h"

#include <string>

namespace vantor {

// Whether the lists compiled now carry their texture coordinates for units 0 and 1.
bool meshesFeedBothUnits();

struct MeshGeometry {
    GLuint list = 0;  // of the last file loaded; 0 before the first load
    std::string note;  // of the last file loaded: bytes after its tables; empty when none

    // Logs "Load mesh <path> ...", reads and checks the archive member and compiles a new list, which
    // replaces `list` (earlier lists stay for the objects that copied them). A missing or damaged file
    // compiles an empty list and returns what is wrong (for the data report, valid until the next load);
    // nullptr when sound.
    // Texture coordinates go to units 0 and 1 alike when the driver has multitexture.
    const char* Load(const char* path);
};

}  // namespace vantor

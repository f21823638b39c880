/*
 * Reads a mesh file and compiles its triangles into a GL display list, so a GL context must be
 * current. A file that cannot be read takes the same path as a sound one, but with an empty mesh:
 * the note is then empty, the reach 0 and the list without triangles. The caller learns of the
 * fault from the returned text alone.
 */
#include "assets/MeshGeometry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/DataFileSource.h"
#include "assets/DiagnosticLog.h"
#include "assets/GlExtensions.h"
#include "assets/MemoryFile.h"
#include "assets/MeshFile.h"

namespace vantor {
namespace {

// The triangles' farthest corner from the model's origin.
float farthestCorner(const MeshFile& mesh) {
    float farthestSquared = 0.0f;
    for (uint32_t t = 0; t < mesh.triangleCount; ++t)
        for (int corner = 0; corner < 3; ++corner) {
            const float* p = mesh.position(t, corner);
            // Squared distances are compared, so that a single root at the end is enough.
            farthestSquared = std::max(farthestSquared, p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        }
    return std::sqrt(farthestSquared);
}

void emitTriangles(const MeshFile& mesh, bool bothUnits) {
    for (uint32_t t = 0; t < mesh.triangleCount; ++t)
        for (int corner = 0; corner < 3; ++corner) {
            // glVertex3fv takes the current normal and texture coordinates with it, so both must
            // be set before it.
            glNormal3fv(mesh.normal(t, corner));
            const float* uv = mesh.texCoord(t, corner);
            if (bothUnits) {
                glExtensions.multiTexCoord2f(GL_TEXTURE0_ARB, uv[0], uv[1]);
                glExtensions.multiTexCoord2f(GL_TEXTURE1_ARB, uv[0], uv[1]);
            } else {
                glTexCoord2f(uv[0], uv[1]);
            }
            glVertex3fv(mesh.position(t, corner));
        }
}

}  // namespace

// emitTriangles calls multiTexCoord2f without testing it, so bothUnits may be true only where this
// holds.
bool meshesFeedBothUnits(bool multiTexture) { return multiTexture && glExtensions.multiTexCoord2f != nullptr; }

const char* MeshGeometry::Load(const char* path, bool bothUnits) {
    logText("Load mesh <%s> ...", path);
    // The whole file is checked before anything is emitted: a short or corrupt file gives no triangles.
    static std::string fault;
    MeshFile mesh;
    const char* problem = nullptr;
    MemoryFile file;
    if (!openDataFile(file, path)) {
        problem = "missing file";
    } else if (!readMeshFile(file.data(), file.size(), &mesh, &fault)) {
        // The string is static, so the pointer outlives this call; every load shares that one
        // string.
        problem = fault.c_str();
        mesh = MeshFile{};
    }
    // The mesh holds its own copies of the tables, so the file's bytes are no longer needed.
    file.Close();
    note = meshFileNote(mesh);
    reach = farthestCorner(mesh);

    const GLuint name = glGenLists(1);
    if (name == 0) return problem;
    glPushMatrix();
    glLoadIdentity();
    glNewList(name, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    emitTriangles(mesh, bothUnits);
    glEnd();
    glEndList();
    glPopMatrix();
    glFinish();
    list = name;
    return problem;
}

}  // namespace vantor

// mesh info FILE: counts, bounds of positions and texture coordinates, bytes left unread, and "valid"
// or the first fault.
#include <cfloat>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "ToolInput.h"
#include "assets/MeshFile.h"

namespace vantor::tool {
namespace {

// The values are interleaved, stride numbers to a vertex, and the stride may be at most 3, the
// size of the two arrays. With stride 2, the values 0, 5, 1, 3 print as "0 3 .. 1 5".
void printBounds(const char* label, const std::vector<float>& values, int stride) {
    if (values.empty()) {
        printf("%s none\n", label);
        return;
    }
    // Each bound starts at the opposite extreme so that the first value replaces it. The upper one
    // needs -FLT_MAX, as FLT_MIN is a tiny positive number and would hide negative maxima.
    float low[3] = {FLT_MAX, FLT_MAX, FLT_MAX}, high[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (size_t i = 0; i < values.size(); ++i) {
        int axis = static_cast<int>(i % stride);
        if (values[i] < low[axis]) low[axis] = values[i];
        if (values[i] > high[axis]) high[axis] = values[i];
    }
    printf("%s", label);
    for (int a = 0; a < stride; ++a) printf(" %g", low[a]);
    printf(" ..");
    for (int a = 0; a < stride; ++a) printf(" %g", high[a]);
    printf("\n");
}

// Reads four bytes, lowest first, on any host: 10 01 00 00 in hex gives 272. The top byte is
// widened to unsigned before its shift, since 24 places could run into an int's sign bit. The
// caller must make sure that offset + 4 lies within the bytes.
uint32_t countAt(const std::string& bytes, size_t offset) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data()) + offset;
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

int runMeshCommand(int argc, char** argv) {
    if (argc != 3 || strcmp(argv[1], "info") != 0) {
        fprintf(stderr, "usage: vantor3d-tool [--archive FILE] mesh info FILE\n");
        return 2;
    }
    std::string bytes, problem;
    if (!readToolInput(argv[2], &bytes, &problem)) {
        fprintf(stderr, "vantor3d-tool: mesh info: %s\n", problem.c_str());
        return 1;
    }
    MeshFile mesh;
    std::string fault;
    bool valid = readMeshFile(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &mesh, &fault);
    // Taken from the raw bytes and not from the mesh, so the counts are shown for a refused file
    // too; 12 bytes cover the three of them.
    if (bytes.size() >= 12) printf("V %u\nF %u\nT %u\n", countAt(bytes, 0), countAt(bytes, 4), countAt(bytes, 8));
    if (valid) {
        printBounds("positions", mesh.positions, 3);
        printBounds("texture coordinates", mesh.texCoords, 2);
        const std::string note = meshFileNote(mesh);
        if (!note.empty()) printf("note: %s\n", note.c_str());
        printf("valid\n");
    } else {
        printf("invalid: %s\n", fault.c_str());
    }
    fflush(stdout);
    return valid ? 0 : 1;
}

}  // namespace vantor::tool

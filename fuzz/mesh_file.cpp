// Mesh files: the counts against the size of the data, and every index against its table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "assets/MeshFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vantor::MeshFile mesh;
    std::string fault;
    if (!vantor::readMeshFile(data, size, &mesh, &fault)) {
        if (fault.empty() || !mesh.positions.empty()) __builtin_trap();
        return 0;
    }
    // A mesh that was accepted can be walked corner by corner.
    float sum = 0;
    for (uint32_t t = 0; t < mesh.triangleCount; ++t)
        for (int c = 0; c < 3; ++c) sum += mesh.position(t, c)[0] + mesh.texCoord(t, c)[1] + mesh.normal(t, c)[2];
    volatile float keep = sum;
    (void)keep;
    return 0;
}

// meshgen OUTDIR [--list]: writes every mesh of the data set as OUTDIR/<name>.dat; with --list, prints
// each mesh's counts and bounds as well.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "MeshCatalogue.h"
#include "MeshFileWriter.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [--list]\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    // The flag counts only as the argument right after OUTDIR; other text there is ignored and the
    // files are still written.
    bool list = argc > 2 && std::strcmp(argv[2], "--list") == 0;
    for (const auto& recipe : meshgen::meshCatalogue()) {
        meshgen::Mesh mesh = recipe.make();
        auto bytes = meshgen::encodeMeshFile(mesh);
        std::string path = dir + "/" + recipe.name + ".dat";
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // A failed open leaves the stream in a failed state and write then does nothing, so this
        // one test also catches an OUTDIR that does not exist. Files written before the failure
        // stay.
        if (!out) {
            std::fprintf(stderr, "meshgen: cannot write %s\n", path.c_str());
            return 1;
        }
        if (list) {
            // Starting lo far above and hi far below lets the first vertex replace both; a mesh
            // without vertices would print these start values.
            float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
            for (const auto& p : mesh.positions)
                for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], p[k]), hi[k] = std::max(hi[k], p[k]);
            std::printf("%-10s V %5zu F %5zu T %5zu  x %.2f..%.2f y %.2f..%.2f z %.2f..%.2f  %s\n", recipe.name,
                        mesh.positions.size(), mesh.triangles.size(), mesh.texCoords.size(), lo[0], hi[0], lo[1],
                        hi[1], lo[2], hi[2], recipe.description);
        }
    }
    return 0;
}

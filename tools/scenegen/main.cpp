// vantor_scenegen OUTDIR SHOTLIST...: writes every scene of the shot lists under OUTDIR, laid out like
// the archive (the member path's '\' become folders). See README.md for the shot list.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SceneWriter.h"
#include "ShotList.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: vantor_scenegen OUTDIR SHOTLIST...\n");
        return 2;
    }
    std::filesystem::path root = argv[1];
    int written = 0;
    for (int i = 2; i < argc; ++i) {
        std::vector<scenegen::SceneSpec> scenes;
        std::string error;
        // A list is read whole before its first scene is written, so a faulty one writes nothing;
        // files from earlier lists stay.
        if (!scenegen::readShotList(argv[i], &scenes, &error)) {
            fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        for (const scenegen::SceneSpec& scene : scenes) {
            std::string text = scenegen::writeScene(scene, argv[i], &error);
            // An empty text is the sign of failure, with the reason in error.
            if (text.empty()) {
                fprintf(stderr, "%s\n", error.c_str());
                return 1;
            }
            std::string relative = scene.path;
            // Only after this do the parts of a path such as a\b become folders on systems where
            // '\' is an ordinary character.
            for (char& c : relative)
                if (c == '\\') c = '/';
            std::filesystem::path target = root / relative;
            std::filesystem::create_directories(target.parent_path());
            // Binary mode keeps the line ends as writeScene() made them.
            std::ofstream out(target, std::ios::binary);
            out << text;
            // A failed open also leaves the stream in a failed state, so this one test covers it.
            if (!out) {
                fprintf(stderr, "%s: cannot be written\n", target.c_str());
                return 1;
            }
            ++written;
        }
    }
    printf("%d scene files written\n", written);
    return 0;
}

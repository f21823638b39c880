// vantor3d-pack OUT DIR...: the folders merged into one store-only data archive. OUT is rewritten only
// when its bytes change.
#include <cstdio>
#include <string>
#include <vector>

#include "assets/ArchivePacker.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: vantor3d-pack OUT DIR...\n");
        return 2;
    }
    std::vector<std::string> roots(argv + 2, argv + argc);
    std::string error;
    if (!vantor::packArchive(roots, argv[1], &error)) {
        fprintf(stderr, "vantor3d-pack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

#include "shell/SaverRun.h"

#include <cstdio>

namespace vantor {

int runSaver(ScreensaverApp&) {
    printf("vantor3d: the show is not part of this build yet.\n");
    return 0;
}

}  // namespace vantor

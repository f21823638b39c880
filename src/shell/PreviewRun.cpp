#include "shell/PreviewRun.h"

#include <cstdio>

namespace vantor {

int runPreview(ScreensaverApp&) {
    printf("vantor3d: the preview is not part of this build yet.\n");
    return 0;
}

}  // namespace vantor

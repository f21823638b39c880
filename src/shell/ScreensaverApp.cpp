#include "shell/ScreensaverApp.h"

#include <cstdio>

namespace vantor {

int runScreensaver(int argc, char** argv) {
    (void)argc;
    (void)argv;
    return 0;
}

}  // namespace vantor

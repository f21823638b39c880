#include "settings/ConfigurationDialog.h"

#include <cstdio>

namespace vantor {

int runConfigurationDialog(ScreensaverApp&, unsigned long) {
    printf("vantor3d: the settings dialog is not part of this build yet.\n");
    return 0;
}

}  // namespace vantor

#include "ToolShow.h"

#include <cstdint>
#include <cstdio>

#include "show/ShowSequence.h"
#include "settings/DefaultsText.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "shell/DisplayGeometry.h"

namespace vantor::tool {

void readShowSettings(int width, int height) {
    loadDefaultsText();
    applyDefaults(settings);
    loadRegistry();
    settings.Width = static_cast<uint32_t>(width);
    settings.Height = static_cast<uint32_t>(height);
    deriveDisplayValues(settings);
}

bool enterNamedScene(const char* command, const char* worldName, const char* scene) {
    World* world = FindWorld(show.worlds, worldName);
    if (world == nullptr) {
        fprintf(stderr, "%s: no world \"%s\" in worlds.txt\n", command, worldName);
        return false;
    }
    if (!show.enterScene(*world, scene)) {
        fprintf(stderr, "%s: no scene file %s%s in the data\n", command, world->sceneDirectory, scene);
        return false;
    }
    return true;
}

}  // namespace vantor::tool

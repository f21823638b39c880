#include "ToolShow.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "ToolDataSource.h"

#include "show/ShowSequence.h"
#include "settings/DefaultsText.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "shell/DisplayGeometry.h"

namespace vantor::tool {

OptionTaken takeShowChoice(const char* a, const char* value, ShowChoice* choice, const char** needs) {
    const bool named = value != nullptr && *value != '\0';
    if (strcmp(a, "--seed") == 0) {
        *needs = "needs a number from 0 to 4294967295";
        if (!parseSeed(value, &choice->seed)) return OptionTaken::Wrong;
        choice->seedGiven = true;
    } else if (strcmp(a, "--world") == 0 || strcmp(a, "--scene") == 0) {
        *needs = "needs a name";
        if (!named) return OptionTaken::Wrong;
        (a[2] == 'w' ? choice->world : choice->scene) = value;
    } else if (strcmp(a, "--dir") == 0) {
        *needs = "needs a folder";
        if (!named) return OptionTaken::Wrong;
        choice->folder = value;
    } else if (strcmp(a, "-o") == 0) {
        *needs = "needs a file name";
        if (!named) return OptionTaken::Wrong;
        choice->output = value;
    } else {
        return OptionTaken::No;
    }
    return OptionTaken::Yes;
}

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

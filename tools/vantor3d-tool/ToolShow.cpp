/*
 * Reads the options the drawing commands share and prepares their settings and first scene.
 * OptionWalk stores shared options in the ShowChoice and stops at any other, whose value the
 * caller reads with value() and steps over with takeValue(). Since next() returns false both at
 * the end and after a fault, the caller has to ask failed() which it was.
 */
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

bool OptionWalk::next() {
    // Stepping first passes the command's name at index 0, and later the option or value last
    // handled.
    for (++at_; at_ < argc_ && !failed_; ++at_)
        if (!takeShared()) return !failed_;
    return false;
}

bool OptionWalk::takeShared() {
    const char* a = option();
    const char* v = value();
    const bool named = v != nullptr && *v != '\0';
    if (strcmp(a, "--seed") == 0) {
        // fail() returns false, so this returns true: the option counts as taken, and next() stops
        // on failed_ instead of offering it to the caller.
        if (!parseSeed(v, &choice_->seed)) return !fail("needs a number from 0 to 4294967295");
        choice_->seedGiven = true;
    } else if (strcmp(a, "--world") == 0 || strcmp(a, "--scene") == 0) {
        if (!named) return !fail("needs a name");
        (a[2] == 'w' ? choice_->world : choice_->scene) = v;
    } else if (strcmp(a, "--dir") == 0) {
        if (!named) return !fail("needs a folder");
        choice_->folder = v;
    } else if (strcmp(a, "-o") == 0) {
        if (!named) return !fail("needs a file name");
        choice_->output = v;
    } else {
        return false;
    }
    takeValue();
    return true;
}

bool OptionWalk::fail(const char* what) {
    *problem_ = std::string(command_) + ": " + option() + ": " + what;
    failed_ = true;
    return false;
}

bool OptionWalk::failUnknown() {
    *problem_ = std::string(command_) + ": unknown argument '" + option() + "'";
    failed_ = true;
    return false;
}

void readShowSettings(int width, int height) {
    loadDefaultsText();
    applyDefaults(settings);
    // Stored settings go over the defaults, and the size asked for goes over both; the derived
    // values come last because they depend on the result.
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

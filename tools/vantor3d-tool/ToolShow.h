#pragma once
// The show as the tool's drawing commands start it: the options they share, the settings of the run
// at the size drawn, and a start straight in one scene of one world.
#include <cstdint>

namespace vantor::tool {

// What `render` and `video` both take: --dir, --world, --scene, --seed and -o.
struct ShowChoice {
    const char* folder = nullptr;  // --dir: a folder laid out like the archive
    const char* world = nullptr;   // --world/--scene: one scene of one world
    const char* scene = nullptr;
    bool seedGiven = false;
    uint32_t seed = 0;
    const char* output = nullptr;
};

enum class OptionTaken { No, Yes, Wrong };
// Takes option `a` with its `value` (nullptr at the end of the arguments) into `choice`; Wrong with
// what the option needs in `needs`.
OptionTaken takeShowChoice(const char* a, const char* value, ShowChoice* choice, const char** needs);

// The defaults, then the user's stored settings, at width x height.
void readShowSettings(int width, int height);

// Puts the director into one scene of one world, as if the show had just cut to it. False with a
// message naming `command` when the world or the scene is not in the data.
bool enterNamedScene(const char* command, const char* world, const char* scene);

}  // namespace vantor::tool

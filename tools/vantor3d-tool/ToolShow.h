#pragma once
// The show as the tool's drawing commands start it: the settings of the run at the size drawn, and a
// start straight in one scene of one world.
namespace vantor::tool {

// The defaults, then the user's stored settings, at width x height.
void readShowSettings(int width, int height);

// Puts the director into one scene of one world, as if the show had just cut to it. False with a
// message naming `command` when the world or the scene is not in the data.
bool enterNamedScene(const char* command, const char* world, const char* scene);

}  // namespace vantor::tool

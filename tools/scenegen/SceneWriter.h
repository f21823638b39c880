#pragma once
// Writes one scene file from its shot list: the carried-over lines, the camera's keyframe block and one
// "set" block per ship, keys every `step` seconds from 0 to the shot's length.
#include <string>

#include "ShotList.h"

namespace scenegen {

// Returns the file's text, or an empty string with "file:line: message" in error.
std::string writeScene(const SceneSpec& scene, const std::string& listFile, std::string* error);

}  // namespace scenegen

#pragma once
// The display modes the configuration dialog offers, as the "%d x %d %d bits" strings it shows (the
// last word in the user's language).
#include <string>
#include <vector>

#include "platform/Displays.h"

namespace vantor {

using platform::DisplayMode;

// Keeps the modes of at least 640 x 480 at 16 bits, in the order given, and drops a mode whose size
// and depth equal the one kept just before it (the platform lists a mode once per refresh rate).
std::vector<DisplayMode> listableDisplayModes(const std::vector<DisplayMode>& reported);

std::string formatDisplayMode(const DisplayMode& mode, const std::string& bitsWord = "bits");
// Reads the three numbers of "%d x %d %d bits", whatever follows them; false (and mode untouched) when
// the text does not start with them.
bool parseDisplayMode(const std::string& text, DisplayMode& mode);

}  // namespace vantor

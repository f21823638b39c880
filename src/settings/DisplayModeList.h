#pragma once
// The display modes the configuration dialog offers, as the "%d x %d %d bits" strings it shows.
#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

struct DisplayMode {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t depth = 0;  // bits per pixel
};

// Keeps the modes of at least 640 x 480 at 16 bits, in the order given, and drops a mode equal to the
// one kept just before it (the platform lists a mode once per refresh rate).
std::vector<DisplayMode> listableDisplayModes(const std::vector<DisplayMode>& reported);

std::string formatDisplayMode(const DisplayMode& mode);
// Reads "%d x %d %d bits"; false (and mode untouched) when the text does not hold three numbers.
bool parseDisplayMode(const std::string& text, DisplayMode& mode);

}  // namespace vantor

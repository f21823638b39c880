#include "settings/DisplayModeList.h"

#include <cstdio>

namespace vantor {

std::vector<DisplayMode> listableDisplayModes(const std::vector<DisplayMode>& reported) {
    std::vector<DisplayMode> kept;
    for (const DisplayMode& mode : reported) {
        if (mode.width < 640 || mode.height < 480 || mode.depth < 16) continue;
        if (!kept.empty()) {
            const DisplayMode& last = kept.back();
            if (last.width == mode.width && last.height == mode.height && last.depth == mode.depth) continue;
        }
        kept.push_back(mode);
    }
    return kept;
}

std::string formatDisplayMode(const DisplayMode& mode) {
    char text[64];
    snprintf(text, sizeof text, "%u x %u %u bits", mode.width, mode.height, mode.depth);
    return text;
}

bool parseDisplayMode(const std::string& text, DisplayMode& mode) {
    unsigned width = 0, height = 0, depth = 0;
    if (sscanf(text.c_str(), "%u x %u %u bits", &width, &height, &depth) != 3) return false;
    mode = DisplayMode{width, height, depth};
    return true;
}

}  // namespace vantor

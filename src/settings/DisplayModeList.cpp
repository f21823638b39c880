/*
 * Filters the reported display modes and converts them to and from the strings of the dialog's
 * list. The text is the only link back to the numbers, so formatDisplayMode and parseDisplayMode
 * must keep the same layout.
 */
#include "settings/DisplayModeList.h"

#include <cstdio>

namespace vantor {

std::vector<DisplayMode> listableDisplayModes(const std::vector<DisplayMode>& reported) {
    std::vector<DisplayMode> kept;
    for (const DisplayMode& mode : reported) {
        if (mode.width < 640 || mode.height < 480 || mode.bitsPerPixel < 16) continue;
        if (!kept.empty()) {
            const DisplayMode& last = kept.back();
            // Only neighbours are compared, so equal modes that are not adjacent both stay.
            if (last.width == mode.width && last.height == mode.height && last.bitsPerPixel == mode.bitsPerPixel)
                continue;
        }
        kept.push_back(mode);
    }
    return kept;
}

std::string formatDisplayMode(const DisplayMode& mode, const std::string& bitsWord) {
    char text[64];
    snprintf(text, sizeof text, "%d x %d %d ", mode.width, mode.height, mode.bitsPerPixel);
    return text + bitsWord;
}

bool parseDisplayMode(const std::string& text, DisplayMode& mode) {
    DisplayMode read;
    // A result of 3 means that all the numbers were read.
    if (sscanf(text.c_str(), "%d x %d %d", &read.width, &read.height, &read.bitsPerPixel) != 3) return false;
    mode = read;
    return true;
}

}  // namespace vantor

/*
 * Answers questions about displays and their modes through SDL. Every query passes through
 * videoUp(), which starts SDL's video subsystem on first use and remembers the outcome in the
 * shared `video` state. While the subsystem is down, queries return zero, false or an empty
 * string. closeDisplays() forgets the outcome, so a later query tries again.
 */
#include "platform/Displays.h"

#include <SDL.h>

#include "platform/sdl/HostSystem.h"

namespace vantor::platform {
namespace {

// Brought up on the first query; a failure is remembered so that a machine without a display is asked once.
struct VideoSystem {
    bool tried = false;
    bool up = false;
} video;

bool videoUp() {
    if (!video.tried) {
        video.tried = true;
        // Without any display to talk to, the video drivers are not even probed (they only complain).
        host::chooseVideoDriver();
        // The driver is chosen before this line because SDL settles on one during initialisation.
        video.up = displayReachable() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    return video.up;
}

DisplayMode fromSdl(const SDL_DisplayMode& sdl) {
    DisplayMode mode;
    mode.width = sdl.w;
    mode.height = sdl.h;
    // Counts storage, not colour bits: a 15-bit format kept in 2 bytes gives 16. Formats packing
    // several pixels into a byte report 0 bytes and fall back to their bit count.
    int bytes = SDL_BYTESPERPIXEL(sdl.format);
    mode.bitsPerPixel = bytes > 0 ? bytes * 8 : static_cast<int>(SDL_BITSPERPIXEL(sdl.format));
    mode.refreshRate = sdl.refresh_rate;
    return mode;
}

}  // namespace

bool displayModesSwitchable() { return !videoUp() || !host::onCompositor(); }

int displayCount() {
    if (!videoUp()) return 0;
    int count = SDL_GetNumVideoDisplays();
    return count < 0 ? 0 : count;
}

bool displayArea(int display, DisplayArea& area) {
    SDL_Rect rect;
    if (!videoUp() || SDL_GetDisplayBounds(display, &rect) != 0) return false;
    area = {rect.x, rect.y, rect.w, rect.h};
    return true;
}

std::string displayName(int display) {
    const char* name = videoUp() ? SDL_GetDisplayName(display) : nullptr;
    return name != nullptr ? name : "";
}

bool currentDisplayMode(int display, DisplayMode& mode) {
    SDL_DisplayMode sdl;
    if (!videoUp() || SDL_GetCurrentDisplayMode(display, &sdl) != 0) return false;
    mode = fromSdl(sdl);
    return true;
}

bool desktopDisplayMode(int display, DisplayMode& mode) {
    SDL_DisplayMode sdl;
    if (!videoUp() || SDL_GetDesktopDisplayMode(display, &sdl) != 0) return false;
    mode = fromSdl(sdl);
    return true;
}

bool displayMode(int display, int index, DisplayMode& mode) {
    SDL_DisplayMode sdl;
    // SDL reports a failed mode count as a negative number, which the index comparison rejects
    // too.
    if (!videoUp() || index < 0 || index >= SDL_GetNumDisplayModes(display) || SDL_GetDisplayMode(display, index, &sdl) != 0)
        return false;
    mode = fromSdl(sdl);
    return true;
}

void closeDisplays() {
    if (video.up) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    video = VideoSystem();
}

}  // namespace vantor::platform

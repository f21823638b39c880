#pragma once
// The host's displays: how many, where they lie on the desktop, their names and video modes.
// The first query brings up the video system; without a display every query fails and the count is 0.
#include <string>

namespace vantor::platform {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;  // 32 for modes with four bytes per pixel, as users know them
    int refreshRate = 0;   // Hz, 0 when unknown
};

struct DisplayArea {
    int x = 0, y = 0, width = 0, height = 0;  // desktop coordinates
};

// Whether there is any display to talk to ($DISPLAY, $WAYLAND_DISPLAY or a chosen video driver).
bool displayReachable();

int displayCount();
// Whether the show may switch a display's mode: a Wayland compositor switches none for a client.
bool displayModesSwitchable();
bool displayArea(int display, DisplayArea& area);
std::string displayName(int display);
// The mode the display runs in now (a switched mode while the show has switched it).
bool currentDisplayMode(int display, DisplayMode& mode);
// The mode of the desktop, whatever the show has switched to.
bool desktopDisplayMode(int display, DisplayMode& mode);
// The display's modes by index from 0 until false, largest first as the system lists them.
bool displayMode(int display, int index, DisplayMode& mode);

// Ends the video system if a query above brought it up.
void closeDisplays();

}  // namespace vantor::platform

#pragma once
// The one application object: the run mode from the command line, the parent window, the monitors,
// and the start-up that every mode shares before exactly one path runs.
#include <cstdint>
#include <string>

#include "shell/HostOptions.h"

namespace vantor {

enum class RunMode : int32_t {
    Configure = 0,  // a C switch, or no switch at all: the settings dialog
    Preview = 1,    // a P switch: the preview picture in the given window
    Saver = 2,      // any other switch letter (normally S): the show
    Test = 3,       // a T switch: the show, exactly as Saver
};

constexpr int kMaxMonitors = 9;
constexpr int kNoMonitor = -1;

struct MonitorRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;  // desktop coordinates
};

// One display as the host reports it.
struct MonitorInfo {
    char adapterName[128] = {};
    char monitorName[128] = {};
    int monitorHandle = kNoMonitor;  // the display covering rect; kNoMonitor when its mode is unknown
    MonitorRect rect;                // cleared when the display's mode could not be read
    void* window = nullptr;          // the saver window on this monitor, once the saver made it
};

class ScreensaverApp {
public:
    // commandLine: the whole command line as one text, program token first; host: the host options.
    explicit ScreensaverApp(std::string commandLine, HostOptions host = HostOptions());

    // The run mode of the first switch after the program token; also sets parentWindow.
    RunMode parseCommandLine(const char* text);
    // Defaults, language text, settings, command line, stored values, monitors, display geometry and the
    // copy Restore Defaults goes back to, in that order. Always succeeds.
    void startUp();
    // Fills monitors and monitorCount from the host's displays (at most nine; mirrors are left out).
    void enumerateMonitors();

    RunMode runMode = RunMode::Configure;
    platform::NativeWindowHandle parentWindow = 0;  // the window number after the C or P switch; 0 when none is given
    MonitorInfo monitors[kMaxMonitors];
    uint32_t monitorCount = 0;

    const std::string commandLine;
    const HostOptions host;
};

// The entry point: host options, then the one application object, its start-up and exactly one path.
// The exit code.
int runScreensaver(int argc, char** argv);

}  // namespace vantor

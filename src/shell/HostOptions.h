#pragma once
// The options of our own host systems, beside the saver switches: a window instead of full screen,
// drawing into a given X window (as a hack under xscreensaver) or the root window, another data archive,
// a fixed seed, a frame limit and figures on exit, settings for one run, and the authors' options (a data
// folder, a world and scene to start in, explore mode). Any of them selects the show.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/HelpFacts.h"
#include "platform/NativeWindow.h"
#include "settings/Settings.h"

namespace vantor {

// Settings given on the command line (as a host's configuration passes them): they hold for this run
// only and are never stored.
struct SettingOverrides {
    std::optional<bool> music;       // --music, --no-music
    std::optional<uint32_t> volume;  // --volume N, 0-100
    std::optional<bool> clock;       // --clock, --no-clock
    std::optional<bool> hours12;     // --12-hour, --24-hour
    std::optional<bool> frameRate;   // --fps, --no-fps
    std::optional<bool> galaxy;      // --galaxy, --no-galaxy
    std::optional<bool> wideScreen;  // --wide-screen, --no-wide-screen
    std::optional<uint32_t> cameraSpeed;  // --camera-speed N, 0-3 (TimeScale)

    // Puts the given values over the record.
    void applyTo(Settings& record) const;
};

struct HostOptions {
    bool window = false;     // --window[=WxH]
    int windowWidth = 0;     // 0: the program's own size
    int windowHeight = 0;
    platform::NativeWindowHandle windowId = 0;  // --window-id ID, -window-id ID or $XSCREENSAVER_WINDOW; 0 for none
    bool root = false;       // --root, -root
    std::string archivePath; // --archive FILE; empty: the embedded archive
    bool hasSeed = false;    // --seed N
    uint32_t seed = 0;
    long frames = 0;         // --frames N; 0: no limit
    bool stats = false;      // --stats
    bool help = false;       // --help
    long idleMilliseconds = 0;  // --idle MINUTES: the session watcher; 0 for the show itself
    // The host options as given, but --idle: what the watcher passes on to every show it starts.
    std::vector<std::string> passedOn;
    SettingOverrides overrides;
    // For authors.
    std::string dataFolder;  // --dir DIR: a folder laid out like the archive, watched for edits
    std::string world;       // --world NAME: start in this world ...
    std::string scene;       // --scene FILE: ... with this scene file of its scene folder
    bool loop = false;       // --loop: the scene again and again
    bool explore = false;    // --explore: a free camera in a window
    std::string flightFile;  // --flight FILE: where explore mode writes captured keys
    float flightStep = 0.0f; // --step SECONDS: time between captured keys; 0 for the default

    bool selectsShow() const;
};

// Takes the host options out of argv[1..] and leaves the other arguments, in order, for the saver switches.
// screensaverWindow is the value of $XSCREENSAVER_WINDOW (or null); an option on the command line wins.
// On a bad option false, with a one-line reason in error.
bool parseHostOptions(int argc, char** argv, const char* screensaverWindow, HostOptions& options,
                      std::vector<std::string>& saverArguments, std::string& error);

// The command line as one text, program token first: quoted when the program path holds a blank.
std::string joinCommandLine(const char* program, const std::vector<std::string>& arguments);

// The saver switches and the host options this system offers, for --help; settingsPlace says where the
// settings live.
std::string usageText(const platform::HelpFacts& facts, const std::string& settingsPlace);

}  // namespace vantor

/*
 * Turns the command line into HostOptions, lays the settings given there over a settings record,
 * and builds the help text. parseHostOptions sorts the arguments into options, the screensaver's
 * own switches and the words to pass on; conflicts between options are checked after the last
 * argument, so their order does not matter there. The overrides are optional values, which is how
 * applyTo and selectsShow tell a setting turned off from one not given. After a failed parse the
 * options may be half filled.
 */
#include "shell/HostOptions.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vantor {
namespace {

// A day: longer idle times are a slip of the finger, and they stay within the compositors' timers.
constexpr double kMaxIdleMinutes = 1440.0;

// Decimal digits only (no sign, no blanks), within limit.
bool parseCount(const std::string& text, unsigned long long limit, unsigned long long& value) {
    // The limit is tested after each digit, so result is within it before the next multiplication;
    // with limits up to 4294967295, as used here, ten times that fits in 64 bits. For limit 100,
    // "250" goes 2, 25, 250 and fails at the last digit. value is written only on success.
    if (text.empty() || text.size() > 20) return false;
    unsigned long long result = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        result = result * 10 + static_cast<unsigned long long>(c - '0');
        if (result > limit) return false;
    }
    value = result;
    return true;
}

// An X window id: decimal, or hexadecimal with 0x as X tools print it.
bool parseWindowId(const std::string& text, platform::NativeWindowHandle& id) {
    // strtoull would skip a leading blank and accept a sign, turning "-1" into a huge number, so
    // these are refused first.
    if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == ' ') return false;
    errno = 0;
    char* end = nullptr;
    // Base 0 makes strtoull choose the base from the prefix: "0x1e00003" is read as hexadecimal
    // and gives 31457283.
    unsigned long long value = strtoull(text.c_str(), &end, 0);
    // errno catches overflow and *end catches trailing characters. 0 is refused because windowId
    // uses it for no window given, and so is an id that needs more than 32 bits.
    if (errno != 0 || *end != '\0' || value == 0 || value > 0xFFFFFFFFull) return false;
    id = static_cast<platform::NativeWindowHandle>(value);
    return true;
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because
// parseCount refuses the second x. Each side must be from 1 to 16384, and width and height stay
// untouched unless both are valid.
bool parseWindowSize(const std::string& text, int& width, int& height) {
    size_t x = text.find_first_of("xX");
    unsigned long long w = 0, h = 0;
    if (x == std::string::npos || !parseCount(text.substr(0, x), 16384, w) || !parseCount(text.substr(x + 1), 16384, h) ||
        w == 0 || h == 0)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// The switches of the settings a host's configuration may pass, each with its "no" form.
struct SwitchOption {
    const char* on;
    const char* off;
    // Both spellings share one field, so when both are given the later one on the command line
    // wins.
    std::optional<bool> SettingOverrides::*field;
};
const SwitchOption kSwitchOptions[] = {
    {"--music", "--no-music", &SettingOverrides::music},
    {"--clock", "--no-clock", &SettingOverrides::clock},
    {"--12-hour", "--24-hour", &SettingOverrides::hours12},
    {"--fps", "--no-fps", &SettingOverrides::frameRate},
    {"--galaxy", "--no-galaxy", &SettingOverrides::galaxy},
    {"--wide-screen", "--no-wide-screen", &SettingOverrides::wideScreen},
};

// True when `name` is one of the switches above; sets it.
bool takeSwitch(const std::string& name, SettingOverrides& overrides) {
    for (const SwitchOption& option : kSwitchOptions) {
        if (name == option.on) overrides.*option.field = true;
        else if (name == option.off) overrides.*option.field = false;
        else continue;
        return true;
    }
    return false;
}

}  // namespace

// Copies the values that were given and leaves the other fields as they are. The tests ask whether
// an optional holds a value, not what it holds, so --no-music sets EnableMusic to false and
// --volume 0 sets Volume to 0.
void SettingOverrides::applyTo(Settings& record) const {
    if (music) record.EnableMusic = *music;
    if (volume) record.Volume = *volume;
    if (clock) record.ShowClock = *clock;
    if (hours12) record.Hrs12 = *hours12;
    if (frameRate) record.ShowFPS = *frameRate;
    if (galaxy) record.Galaxy = *galaxy;
    if (wideScreen) record.WideScreen = *wideScreen;
    if (cameraSpeed) record.TimeScale = *cameraSpeed;
}

// Tells whether the options by themselves ask for the show. An override counts even when it turns
// something off, since the test is for presence. scene and loop need no test of their own:
// parseHostOptions accepts them only together with a world.
bool HostOptions::selectsShow() const {
    const SettingOverrides& o = overrides;
    const bool anyOverride = o.music || o.volume || o.clock || o.hours12 || o.frameRate || o.galaxy || o.wideScreen ||
                             o.cameraSpeed;
    const bool authoring = !dataFolder.empty() || !world.empty() || explore;
    return window || windowId != 0 || root || !archivePath.empty() || hasSeed || frames > 0 || stats || anyOverride ||
           authoring;
}

// Starts from default options and an empty switch list, then handles one argument per turn; an
// option that takes the next argument as its value moves i past it. Arguments that do not start
// with two dashes, other than -root and -window-id, are kept for the caller in saverArguments. The
// first problem ends the parse with false and error set. screensaverWindow may be null.
bool parseHostOptions(int argc, char** argv, const char* screensaverWindow, HostOptions& options,
                      std::vector<std::string>& saverArguments, std::string& error) {
    options = HostOptions();
    saverArguments.clear();
    bool windowIdGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        std::string name = argument, value;
        bool hasValue = false;
        size_t equals = argument.find('=');
        // Only arguments with two dashes are split, at the first "=", so "--archive=a=b.dat" keeps
        // "a=b.dat" as its value and a switch such as "/c:5" stays whole.
        if (argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
            hasValue = true;
        }
        // The value of an option that needs one: after "=" or as the next argument.
        auto takeValue = [&]() -> bool {
            if (hasValue) return true;
            if (i + 1 >= argc) {
                error = "option " + name + " needs a value";
                return false;
            }
            value = argv[++i];
            return true;
        };
        auto bad = [&](const char* what) {
            error = "option " + name + ": " + what + ", not \"" + value + "\"";
            return false;
        };
        unsigned long long number = 0;
        // takeValue may move i, so the start is kept for copying the whole option to passedOn.
        const int first = i;
        if (name == "--help") {
            options.help = true;
        } else if (name == "--window") {
            options.window = true;
            // A size is taken only after "=", because the argument after a bare --window may be a
            // screensaver switch or another option; without a size the default one stays.
            if (hasValue && !parseWindowSize(value, options.windowWidth, options.windowHeight))
                return bad("expects a size such as 1280x720");
        } else if (name == "--window-id" || name == "-window-id") {
            if (!takeValue()) return false;
            if (!parseWindowId(value, options.windowId)) return bad("expects an X window id such as 0x1e00003");
            windowIdGiven = true;
        } else if (name == "--root" || name == "-root") {
            options.root = true;
        } else if (name == "--archive") {
            if (!takeValue()) return false;
            if (value.empty()) return bad("expects a file name");
            options.archivePath = value;
        } else if (name == "--seed") {
            if (!takeValue()) return false;
            if (!parseCount(value, 0xFFFFFFFFull, number)) return bad("expects a number from 0 to 4294967295");
            options.hasSeed = true;
            options.seed = static_cast<uint32_t>(number);
        } else if (name == "--frames") {
            if (!takeValue()) return false;
            // 0 is refused since selectsShow reads it as no frame count given.
            if (!parseCount(value, 1000000000ull, number) || number == 0)
                return bad("expects a number of frames from 1 to 1000000000");
            options.frames = static_cast<long>(number);
        } else if (name == "--stats") {
            options.stats = true;
        } else if (name == "--idle") {
            if (!takeValue()) return false;
            char* end = nullptr;
            const double minutes = strtod(value.c_str(), &end);
            // end stays at the start when no number is found. The range is written as a negated
            // test so that "nan", which strtod accepts, fails as well.
            if (end == value.c_str() || *end != '\0' || !(minutes > 0.0 && minutes <= kMaxIdleMinutes))
                return bad("expects minutes, a number above 0 and up to 1440 such as 10 or 0.05");
            // Minutes become rounded milliseconds: 0.05 gives 3000. The floor of 1 keeps a tiny
            // value from becoming 0, which the check after the loop would take for no --idle at
            // all.
            options.idleMilliseconds = std::max(1L, static_cast<long>(minutes * 60000.0 + 0.5));
            // Skips the copy at the end of the turn, so passedOn holds the other options without
            // --idle itself.
            continue;
        } else if (takeSwitch(name, options.overrides)) {
            if (hasValue) return bad("takes no value");
        } else if (name == "--volume") {
            if (!takeValue()) return false;
            if (!parseCount(value, 100, number)) return bad("expects a percentage from 0 to 100");
            options.overrides.volume = static_cast<uint32_t>(number);
        } else if (name == "--camera-speed") {
            if (!takeValue()) return false;
            if (!parseCount(value, 3, number)) return bad("expects a speed step from 0 to 3");
            options.overrides.cameraSpeed = static_cast<uint32_t>(number);
        } else if (name == "--dir") {
            if (!takeValue()) return false;
            if (value.empty()) return bad("expects a folder");
            options.dataFolder = value;
        } else if (name == "--world" || name == "--scene" || name == "--flight") {
            if (!takeValue()) return false;
            if (value.empty()) return bad(name == "--world" ? "expects a world name" : "expects a file name");
            (name == "--world" ? options.world : name == "--scene" ? options.scene : options.flightFile) = value;
        } else if (name == "--loop" || name == "--explore") {
            if (hasValue) return bad("takes no value");
            (name == "--loop" ? options.loop : options.explore) = true;
        } else if (name == "--step") {
            if (!takeValue()) return false;
            char* end = nullptr;
            const double seconds = strtod(value.c_str(), &end);
            if (end == value.c_str() || *end != '\0' || !(seconds >= 0.1 && seconds <= 600.0))
                return bad("expects seconds from 0.1 to 600");
            options.flightStep = static_cast<float>(seconds);
        } else if (argument.rfind("--", 0) == 0) {
            // Reached when no branch above knew the name, so a new option needs its branch before
            // this one.
            error = "unknown option " + name;
            return false;
        } else {
            saverArguments.push_back(argument);
            continue;
        }
        // Copies the option as it was typed: one word for "--seed=5", two for "--seed 5".
        options.passedOn.insert(options.passedOn.end(), argv + first, argv + i + 1);
    }
    if (!options.dataFolder.empty() && !options.archivePath.empty()) {
        error = "give --archive or --dir, not both";
        return false;
    }
    if (!options.scene.empty() && options.world.empty()) {
        error = "option --scene needs --world";
        return false;
    }
    // Explore mode can show a world without a scene; the show needs a scene to start from.
    if (!options.world.empty() && options.scene.empty() && !options.explore) {
        error = "option --world needs --scene (or --explore)";
        return false;
    }
    if (options.loop && options.scene.empty()) {
        error = "option --loop needs --scene";
        return false;
    }
    if (options.explore && (options.windowId != 0 || options.root)) {
        error = "explore mode runs in a window of its own";
        return false;
    }
    if (options.idleMilliseconds > 0 && (options.windowId != 0 || options.root || options.explore)) {
        error = "option --idle starts full-screen shows of its own";
        return false;
    }
    if (options.explore) options.window = true;
    // A window id on the command line wins over the environment, which is then not parsed at all;
    // an empty variable counts as unset.
    if (!windowIdGiven && screensaverWindow != nullptr && *screensaverWindow != '\0' &&
        !parseWindowId(screensaverWindow, options.windowId)) {
        error = std::string("XSCREENSAVER_WINDOW holds no X window id: \"") + screensaverWindow + "\"";
        return false;
    }
    return true;
}

// The program name is quoted when it holds a space, so that it still reads as one word: a program
// "/opt/my app/v" with the argument /s gives "/opt/my app/v" /s. The arguments are appended as
// they are.
std::string joinCommandLine(const char* program, const std::vector<std::string>& arguments) {
    std::string text = program;
    if (text.find(' ') != std::string::npos) text = "\"" + text + "\"";
    for (const std::string& argument : arguments) text += " " + argument;
    return text;
}

// A part that does not apply to the host becomes an empty string, so the format takes the same
// arguments in the same order on each system.
std::string usageText(const platform::HelpFacts& facts, const std::string& settingsPlace) {
    // Only where the system has X windows to draw into.
    const char* xWindowOptions = facts.xWindowOptions
        ? "  --window-id ID      draw into X window ID (also -window-id ID, or $XSCREENSAVER_WINDOW)\n"
          "  --root, -root       draw into the X root window\n"
        : "";
    // Only where no screen saver host starts the show.
    const char* idleOption = facts.idleOption
        ? "  --idle MINUTES      stay in the session and start the show (with the other options) each\n"
          "                      time it has been idle for MINUTES (such as 10 or 0.5); for Wayland\n"
          "                      desktops, where no screen saver host runs (see docs/WAYLAND.md)\n"
        : "";
    // snprintf cuts the text at 4095 characters, so help lines added here and a long settings path
    // share that room.
    char text[4096];
    snprintf(text, sizeof text,
            "Usage: %s [switch] [options]\n"
            "Vantor 3D, a 3D space screensaver.\n"
            "\n"
            "Screensaver switches (also written with - instead of /):\n"
            "  (none), /c, /c:N    the settings dialog (N: the parent window's id)\n"
            "  /p N                the preview picture in window N\n"
            "  /t                  test: the show, as /s\n"
            "  /s                  the show, full screen (any other switch as well)\n"
            "\n"
            "Host options (any of them selects the show):\n"
            "  --window[=WxH]      a window instead of full screen (1280x720 unless given)\n"
            "%s"
            "  --archive FILE      play the data archive FILE instead of the embedded one\n"
            "  --seed N            start the random choices from N\n"
            "  --frames N          stop after N frames\n"
            "  --stats             print figures on exit\n"
            "%s"
            "  --help              this text\n"
            "\n"
            "For authors (see %s):\n"
            "  --dir DIR           play the folder DIR, laid out like the archive; edits show within a second\n"
            "  --world NAME        start in world NAME ...\n"
            "  --scene FILE        ... with its scene file FILE, then go on as that scene says\n"
            "  --loop              play that scene again and again\n"
            "  --explore           fly freely through the world (--world NAME) in a window; keys in the\n"
            "                      window's help line\n"
            "  --flight FILE       the scene file explore mode writes its keys to (default flight.txt)\n"
            "  --step SECONDS      scene time between captured keys (default 5)\n"
            "\n"
            "Settings for this run only (the stored ones stay as they are; these select the show too):\n"
            "  --music, --no-music              the music track\n"
            "  --volume N                       music volume in percent, 0-100\n"
            "  --clock, --no-clock              the clock\n"
            "  --12-hour, --24-hour             the clock's hours\n"
            "  --fps, --no-fps                  the frame rate\n"
            "  --galaxy, --no-galaxy            the galaxy scenes\n"
            "  --wide-screen, --no-wide-screen  bars at the top and bottom (16:9)\n"
            "  --camera-speed N                 0 (normal), 1 (fast), 2 (very fast) or 3 (fastest)\n"
            "\n"
            "Settings are kept in %s.\n",
            facts.programName, xWindowOptions, idleOption, facts.authoringGuide, settingsPlace.c_str());
    return text;
}

}  // namespace vantor

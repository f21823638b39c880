/*
 * Checks how the program's arguments are taken apart. parseHostOptions takes the host's own
 * options out of argv and leaves the saver switches in `rest`; joinCommandLine makes one text of a
 * program path and arguments; parseCommandLine reads such a text for the run mode and the parent
 * window number. The last tests cover the setting overrides that options carry, which are laid
 * over stored settings, and the help text. Most cases are tables, with the input in the failure
 * message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/ScreensaverApp.h"

namespace vantor {
namespace {

struct CommandLineCase {
    const char* text;
    RunMode mode;
    unsigned long parentWindow;
};

// The program token ends at the first blank or, when quoted, at the closing quote. After it the
// first '/' or '-' is looked for, and the character behind that picks the mode in either letter
// case; one that is not known gives Saver, and no switch at all gives Configure. Only preview and
// configure take a number, so "/t /c:5" leaves the window at 0.
TEST(ParseCommandLine, FirstSwitchAfterTheProgramTokenDecides) {
    const CommandLineCase cases[] = {
        {"x.scr", RunMode::Configure, 0},
        {"", RunMode::Configure, 0},
        {"\"/opt/my savers/x.scr\" /p 1234", RunMode::Preview, 1234},
        {"x.scr /p:1234", RunMode::Preview, 1234},
        {"x.scr /P 77", RunMode::Preview, 77},
        {"x.scr /p", RunMode::Preview, 0},
        {"x.scr /p none", RunMode::Preview, 0},
        {"x.scr /p abc12", RunMode::Preview, 12},  // everything but digits is skipped
        {"x.scr /p -5", RunMode::Preview, 5},
        {"x.scr /p 99999999999", RunMode::Preview, 2147483647},  // held at the largest 32-bit number
        {"x.scr /c:5678", RunMode::Configure, 5678},
        {"x.scr -C 42", RunMode::Configure, 42},
        {"x.scr /c", RunMode::Configure, 0},
        {"x.scr /s", RunMode::Saver, 0},
        {"x.scr -S", RunMode::Saver, 0},
        {"x.scr /x", RunMode::Saver, 0},
        {"x.scr /", RunMode::Saver, 0},
        {"x.scr /t", RunMode::Test, 0},
        {"x.scr -T", RunMode::Test, 0},
        {"x.scr foo", RunMode::Configure, 0},
        {"x.scr foo-bar", RunMode::Saver, 0},  // the first '-' anywhere counts, here before 'b'
        {"x.scr /t /c:5", RunMode::Test, 0},  // only the first switch counts
        {"/usr/lib/screen-savers/x.scr /t", RunMode::Test, 0},  // the program token is skipped whole
        {"/usr/lib/screen-savers/x.scr", RunMode::Configure, 0},
        {"\"/opt/a -b/c/x.scr\" /p 7", RunMode::Preview, 7},
        {"\"/opt/a -b/c/x.scr\"", RunMode::Configure, 0},
        {"\"/opt/unclosed /s", RunMode::Configure, 0},  // a quote without its end takes the rest
        {"x.scr  /p 3", RunMode::Preview, 3},
    };
    for (const CommandLineCase& c : cases) {
        ScreensaverApp app("");
        // A number no case expects, so a parse that leaves the field alone fails. Cases without a
        // window number must set it to 0.
        app.parentWindow = 999;
        EXPECT_EQ(app.parseCommandLine(c.text), c.mode) << c.text;
        EXPECT_EQ(app.parentWindow, c.parentWindow) << c.text;
    }
}

TEST(ParseCommandLine, AnyLengthAndContentIsSafe) {
    ScreensaverApp app("");
    // The long run of letters holds no switch and has to be passed over. 5000 digits overflow any
    // integer type, so the number must be held at its limit while the digits are read, not
    // afterwards.
    std::string text = "x.scr " + std::string(200000, 'a') + " /p " + std::string(5000, '9');
    EXPECT_EQ(app.parseCommandLine(text.c_str()), RunMode::Preview);
    EXPECT_EQ(app.parentWindow, 2147483647u);
    std::string bytes;
    // Starts at 1 because a zero byte would end the C string. In this order '-' comes before '/',
    // and the '.' between them is no known switch letter.
    for (int i = 1; i < 256; ++i) bytes += static_cast<char>(i);
    EXPECT_EQ(app.parseCommandLine(bytes.c_str()), RunMode::Saver);  // the program token ends at the blank, then '-'
}

TEST(JoinCommandLine, ProgramTokenFirstAndQuotedWhenItHoldsABlank) {
    EXPECT_EQ(joinCommandLine("/usr/bin/vantor3d", {"/p", "1234"}), "/usr/bin/vantor3d /p 1234");
    EXPECT_EQ(joinCommandLine("/opt/my savers/vantor3d", {"-c:5"}), "\"/opt/my savers/vantor3d\" -c:5");
    EXPECT_EQ(joinCommandLine("vantor3d", {}), "vantor3d");
    // The joined text parses like the arguments themselves.
    ScreensaverApp app("");
    // The path holds " -b", so the quotes matter here. Without them the program token would end at
    // "/opt/a", the first switch would be -b, and the mode would be Saver instead of Preview.
    EXPECT_EQ(app.parseCommandLine(joinCommandLine("/opt/a -b/vantor3d", {"/p", "88"}).c_str()), RunMode::Preview);
    EXPECT_EQ(app.parentWindow, 88u);
}

// `args` leaves out the program name, which argvOf puts in front. A null screensaverWindow means
// the variable is not set. When `ok` is false the last two fields are not looked at.
struct HostCase {
    std::vector<const char*> args;
    const char* screensaverWindow;
    bool ok;
    const char* saverArguments;  // joined by blanks
    bool selectsShow;
};

// The result holds pointers only, so the strings must outlive it; the callers pass literals, which
// also means the parser must not write through them. There is no null pointer at the end, so the
// count passed beside it sets the length.
std::vector<char*> argvOf(std::vector<const char*> args) {
    std::vector<char*> argv = {const_cast<char*>("vantor3d")};
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    return argv;
}

// Values may follow as the next argument or after '=', except for the size of --window, which is
// given only with '='. Some options depend on others: --scene needs --world, and --loop needs
// --scene. Some exclude each other: --dir and --archive, --explore and --root, --idle and a window
// or --explore. An empty $XSCREENSAVER_WINDOW counts as unset, but one that is no number is
// refused.
TEST(HostOptions, TakenOutBesideTheSaverSwitches) {
    const HostCase cases[] = {
        {{"/s"}, nullptr, true, "/s", false},
        {{"/p", "1234"}, nullptr, true, "/p 1234", false},
        {{"--window"}, nullptr, true, "", true},
        {{"--window=1280x720", "/t"}, nullptr, true, "/t", true},
        {{"--window=1280"}, nullptr, false, "", false},
        {{"--window=0x720"}, nullptr, false, "", false},
        {{"--window-id", "0x1e00003"}, nullptr, true, "", true},
        {{"-window-id", "31457283"}, nullptr, true, "", true},
        {{"--window-id=12"}, nullptr, true, "", true},
        {{"--window-id"}, nullptr, false, "", false},
        {{"--window-id", "nope"}, nullptr, false, "", false},
        {{"--window-id", "0"}, nullptr, false, "", false},
        {{}, "0x2a", true, "", true},
        {{}, "garbage", false, "", false},
        {{}, "", true, "", false},
        {{"--root"}, nullptr, true, "", true},
        {{"-root"}, nullptr, true, "", true},
        {{"--archive", "data.rar", "-s"}, nullptr, true, "-s", true},
        {{"--archive"}, nullptr, false, "", false},
        {{"--archive="}, nullptr, false, "", false},
        {{"--seed", "4294967295"}, nullptr, true, "", true},
        {{"--seed", "4294967296"}, nullptr, false, "", false},
        {{"--seed", "-1"}, nullptr, false, "", false},
        {{"--frames", "100"}, nullptr, true, "", true},
        {{"--frames=0"}, nullptr, false, "", false},
        {{"--frames", "ten"}, nullptr, false, "", false},
        {{"--stats"}, nullptr, true, "", true},
        {{"--help"}, nullptr, true, "", false},
        {{"--bogus"}, nullptr, false, "", false},
        {{"-x", "foo"}, nullptr, true, "-x foo", false},
        {{"--dir", "data"}, nullptr, true, "", true},
        {{"--dir", "data", "--archive", "a.rar"}, nullptr, false, "", false},
        {{"--world", "red_aster", "--scene", "fly2.txt", "--loop"}, nullptr, true, "", true},
        {{"--scene", "fly2.txt"}, nullptr, false, "", false},
        {{"--world", "red_aster", "--loop"}, nullptr, false, "", false},
        {{"--loop=yes", "--world", "w", "--scene", "s"}, nullptr, false, "", false},
        {{"--explore"}, nullptr, true, "", true},
        {{"--explore", "--root"}, nullptr, false, "", false},
        {{"--explore", "--step", "2.5"}, nullptr, true, "", true},
        {{"--explore", "--step", "0"}, nullptr, false, "", false},
        {{"--explore", "--step", "5s"}, nullptr, false, "", false},
        {{"--idle", "0.05"}, nullptr, true, "", false},
        {{"--idle=1440"}, nullptr, true, "", false},
        {{"--idle", "1441"}, nullptr, false, "", false},
        {{"--idle", "0"}, nullptr, false, "", false},
        {{"--idle", "-2"}, nullptr, false, "", false},
        {{"--idle", "10", "--window-id", "0x2a"}, nullptr, false, "", false},
        {{"--idle", "10", "--explore"}, nullptr, false, "", false},
    };
    for (const HostCase& c : cases) {
        std::vector<char*> argv = argvOf(c.args);
        // New for each case, so options taken in an earlier one cannot make selectsShow() true
        // here.
        HostOptions options;
        std::vector<std::string> rest;
        std::string error;
        std::string label;
        for (const char* a : c.args) label += std::string(a) + " ";
        if (c.screensaverWindow) label += std::string("$XSCREENSAVER_WINDOW=") + c.screensaverWindow;
        bool ok = parseHostOptions(static_cast<int>(argv.size()), argv.data(), c.screensaverWindow, options, rest, error);
        EXPECT_EQ(ok, c.ok) << label << error;
        // A refusal must come with a message of one line. The options may be half filled by then,
        // so nothing else is compared.
        if (!ok) {
            EXPECT_FALSE(error.empty()) << label;
            EXPECT_EQ(error.find('\n'), std::string::npos) << label;
            continue;
        }
        std::string joined;
        for (const std::string& r : rest) joined += (joined.empty() ? "" : " ") + r;
        EXPECT_EQ(joined, c.saverArguments) << label;
        EXPECT_EQ(options.selectsShow(), c.selectsShow) << label;
    }
}

TEST(HostOptions, ValuesAreKept) {
    // "my data.rar" is one argument with a blank in it and must stay one value, which a split of
    // joined text would not give.
    std::vector<char*> argv = argvOf({"--window=640x480", "--window-id", "0x1e00003", "--archive", "my data.rar", "--seed", "7",
                                      "--frames=25", "--stats", "--root"});
    HostOptions o;
    std::vector<std::string> rest;
    std::string error;
    ASSERT_TRUE(parseHostOptions(static_cast<int>(argv.size()), argv.data(), "0x99", o, rest, error)) << error;
    EXPECT_TRUE(o.window);
    EXPECT_EQ(o.windowWidth, 640);
    EXPECT_EQ(o.windowHeight, 480);
    EXPECT_EQ(o.windowId, 0x1e00003ul);  // the command line wins over $XSCREENSAVER_WINDOW
    EXPECT_EQ(o.archivePath, "my data.rar");
    EXPECT_TRUE(o.hasSeed);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.frames, 25);
    EXPECT_TRUE(o.stats);
    EXPECT_TRUE(o.root);
    EXPECT_TRUE(rest.empty());
}

// The watcher hands every show the host options it was given, as given, but its own.
TEST(HostOptions, TheIdleWatcherPassesTheOtherHostOptionsOn) {
    std::vector<char*> argv = argvOf({"/c", "--archive", "my data.rar", "--idle", "0.5", "--no-music", "--seed=7",
                                      "--volume", "40"});
    HostOptions o;
    std::vector<std::string> rest;
    std::string error;
    ASSERT_TRUE(parseHostOptions(static_cast<int>(argv.size()), argv.data(), nullptr, o, rest, error)) << error;
    // --idle counts in minutes: 0.5 * 60 * 1000 = 30000.
    EXPECT_EQ(o.idleMilliseconds, 30000);
    // --idle and its value are left out, and /c goes to `rest`. The others keep their order and
    // their form: "--seed=7" stays one argument, while "--volume" and "40" stay two.
    EXPECT_EQ(o.passedOn,
              (std::vector<std::string>{"--archive", "my data.rar", "--no-music", "--seed=7", "--volume", "40"}));
    EXPECT_EQ(rest, std::vector<std::string>{"/c"});
}

TEST(HostOptions, AuthoringValuesAreKeptAndExploreTakesAWindow) {
    std::vector<char*> argv = argvOf({"--dir", "my data", "--world=red_aster", "--scene", "fly2.txt", "--explore",
                                      "--flight", "out.txt", "--step=2.5"});
    HostOptions o;
    std::vector<std::string> rest;
    std::string error;
    ASSERT_TRUE(parseHostOptions(static_cast<int>(argv.size()), argv.data(), nullptr, o, rest, error)) << error;
    EXPECT_EQ(o.dataFolder, "my data");
    EXPECT_EQ(o.world, "red_aster");
    EXPECT_EQ(o.scene, "fly2.txt");
    EXPECT_TRUE(o.explore);
    // --window was not given; --explore turns it on by itself.
    EXPECT_TRUE(o.window);
    EXPECT_EQ(o.flightFile, "out.txt");
    EXPECT_FLOAT_EQ(o.flightStep, 2.5f);
}

// What a host's configuration passes holds for the run over the stored settings; what it leaves out
// stays as stored.
TEST(HostOptions, SettingsOfOneRunGoOverTheStoredOnes) {
    std::vector<char*> argv = argvOf({"--no-music", "--volume", "40", "--12-hour", "--fps", "--no-galaxy",
                                      "--wide-screen", "--camera-speed=2", "--no-clock", "--music"});
    HostOptions o;
    std::vector<std::string> rest;
    std::string error;
    ASSERT_TRUE(parseHostOptions(static_cast<int>(argv.size()), argv.data(), nullptr, o, rest, error)) << error;
    EXPECT_TRUE(o.selectsShow());
    // The starting values are set against the options where it counts: music is off and must come
    // on, the clock and galaxy are on and must go off. MouseExit and Width have no option on this
    // line and must come through unchanged.
    Settings stored;
    stored.EnableMusic = false;
    stored.Volume = 75;
    stored.ShowClock = true;
    stored.Galaxy = true;
    stored.MouseExit = true;
    stored.Width = 1024;
    o.overrides.applyTo(stored);
    EXPECT_TRUE(stored.EnableMusic);  // the last of --no-music and --music counts
    EXPECT_EQ(stored.Volume, 40u);
    EXPECT_TRUE(stored.Hrs12);
    EXPECT_TRUE(stored.ShowFPS);
    EXPECT_FALSE(stored.Galaxy);
    EXPECT_TRUE(stored.WideScreen);
    EXPECT_EQ(stored.TimeScale, 2u);
    EXPECT_FALSE(stored.ShowClock);
    EXPECT_TRUE(stored.MouseExit);
    EXPECT_EQ(stored.Width, 1024u);

    // In turn: a volume above 100, a volume without its value, a camera speed above 3, and a
    // switch that takes no value but is given one.
    const std::vector<const char*> bad[] = {{"--volume", "101"}, {"--volume"}, {"--camera-speed", "4"}, {"--music=1"}};
    for (const auto& args : bad) {
        std::vector<char*> badArgv = argvOf(args);
        // `o`, `rest` and `error` still hold what earlier calls left in them, so only the return
        // value is checked.
        EXPECT_FALSE(parseHostOptions(static_cast<int>(badArgv.size()), badArgv.data(), nullptr, o, rest, error))
            << args[0];
    }
}

// The help names the program as the system installs it and lists only the options it offers.
TEST(HostOptions, TheHelpListsWhatTheSystemOffers) {
    const platform::HelpFacts onLinux{"vantor3d", "docs/AUTHORING.md", true, true};
    const platform::HelpFacts onWindows{"vantor3d.scr", "AUTHORING.txt beside vantor3d-tool.exe", false, false};
    // The two sets of facts differ in their flags, so each option check below is made once for an
    // option that must be listed and once for one that must not.
    for (const platform::HelpFacts& facts : {onLinux, onWindows}) {
        const std::string help = usageText(facts, "the settings place");
        SCOPED_TRACE(facts.programName);
        // rfind with position 0 can match only at the very start, so this tests that the help
        // begins with the usage line.
        EXPECT_EQ(help.rfind(std::string("Usage: ") + facts.programName + " [switch] [options]\n", 0), 0u);
        EXPECT_NE(help.find(std::string("For authors (see ") + facts.authoringGuide + "):"), std::string::npos);
        // Presence is compared with the flag itself, so an option listed where it is not offered
        // fails just like one that is missing. The search is for the full "--window-id", as
        // "--window" alone is a different option.
        EXPECT_EQ(help.find("--window-id") != std::string::npos, facts.xWindowOptions);
        EXPECT_EQ(help.find("--root") != std::string::npos, facts.xWindowOptions);
        EXPECT_EQ(help.find("--idle") != std::string::npos, facts.idleOption);
        EXPECT_NE(help.find("Settings are kept in the settings place.\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace vantor

// The show on a desktop: vantor3d runs under a private Xvfb with a small show archive, and the test
// drives it as a user or a host would (xdotool input, signals, a window of its own).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "assets/ArchiveFile.h"
#include "unit/TestEnvironment.h"
#include "unit/XvfbDisplay.h"
#include "platform/Files.h"

namespace vantor {
namespace {

using namespace std::chrono_literals;
using testing_support::TemporaryFolder;
using testing_support::XvfbDisplay;

constexpr const char* kProgram = VANTOR_BINARY_DIR "/vantor3d";
constexpr const char* kShowArchive = VANTOR_BINARY_DIR "/fixtures/desktop-show.rar";
constexpr auto kStartLimit = 90s;  // loading, then the six-second loading screen, on a slow machine

// The whole file; empty when it is not there (yet).
std::string readWhole(const std::string& path) {
    std::string bytes, problem;
    return platform::readWholeFile(path, bytes, problem) ? bytes : std::string();
}

// Runs a command line with the test's DISPLAY, for at most 20 seconds; its standard output.
std::string commandOutput(const std::string& command) {
    FILE* pipe = popen(("timeout 20 sh -c '" + command + "'").c_str(), "r");
    if (pipe == nullptr) return std::string();
    const std::string out = testing_support::readRest(pipe);
    pclose(pipe);
    return out;
}

// A helper program of the test (the host's window), ended by its id.
class HelperProcess {
public:
    explicit HelperProcess(std::vector<std::string> args) {
        pid_ = fork();
        if (pid_ == 0) {
            int none = open("/dev/null", O_RDWR);
            dup2(none, 1);
            dup2(none, 2);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(&a[0]);
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
    }
    ~HelperProcess() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

private:
    pid_t pid_ = -1;
};

void xdotool(const std::string& arguments) {
    ASSERT_EQ(system(("timeout 20 xdotool " + arguments + " >/dev/null 2>&1").c_str()), 0) << "xdotool " << arguments;
    std::this_thread::sleep_for(100ms);
}

// One run of vantor3d with its own settings folder, log and audio file.
class ShowProcess {
public:
    ShowProcess(const TemporaryFolder& folder, std::vector<std::string> arguments) : folder_(folder.path()) {
        const std::string log = logPath(), audio = audioPath(), output = outputPath();
        pid_ = fork();
        if (pid_ == 0) {
            int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, 1);
            dup2(out, 2);
            int none = open("/dev/null", O_RDONLY);
            dup2(none, 0);
            setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
            setenv("VANTOR3D_LOG", log.c_str(), 1);
            setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
            setenv("LP_NUM_THREADS", "2", 1);  // several shows may draw at once on a small machine
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", audio.c_str(), 1);
            setenv("SDL_DISKAUDIODELAY", "20", 1);
            setenv("CI", "true", 1);  // never a message box that waits for a click
            unsetenv("XSCREENSAVER_WINDOW");
            std::vector<std::string> args = {kProgram, "--archive", kShowArchive};
            args.insert(args.end(), arguments.begin(), arguments.end());
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(&a[0]);
            argv.push_back(nullptr);
            execv(kProgram, argv.data());
            _exit(127);
        }
    }
    ~ShowProcess() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ShowProcess(const ShowProcess&) = delete;
    ShowProcess& operator=(const ShowProcess&) = delete;

    std::string logPath() const { return folder_ + "/show.log"; }
    std::string audioPath() const { return folder_ + "/audio.raw"; }
    std::string outputPath() const { return folder_ + "/output.txt"; }
    std::string log() const { return readWhole(logPath()); }
    std::string output() const { return readWhole(outputPath()); }

    // True once the log shows `text`; false when the program ended or the time ran out first.
    bool waitForLog(const char* text, std::chrono::seconds limit = kStartLimit) {
        for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
            if (log().find(text) != std::string::npos) return true;
            if (!running()) return log().find(text) != std::string::npos;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    // The show's main loop is running, and has had a moment to draw.
    bool waitForShow() {
        const bool up = waitForLog("Starting main loop");
        std::this_thread::sleep_for(500ms);
        return up;
    }

    bool running() {
        if (exited_) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            status_ = status;
        }
        return !exited_;
    }
    // The wait status once the program has ended within `limit`; -1 when it is still running.
    int waitExit(std::chrono::seconds limit = 30s) {
        for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
            if (!running()) return status_;
            std::this_thread::sleep_for(50ms);
        }
        return -1;
    }
    void signal(int number) { kill(pid_, number); }

private:
    std::string folder_;
    pid_t pid_ = -1;
    bool exited_ = false;
    int status_ = 0;
};

bool exitedWith(int status, int code) { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == code; }
// A show that SIGTERM ended takes everything down, then ends by that signal, as its sender expects.
bool endedBySigterm(int status) { return status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM; }

class DesktopShowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(access(kShowArchive, R_OK), 0) << kShowArchive;
        display_ = std::make_unique<XvfbDisplay>(screens());
        ASSERT_TRUE(display_->ready()) << "Xvfb did not start";
        store("UseDesktop=1\nEnableMusic=1\nMouseExit=0\n");
    }
    void store(const std::string& text) {
        mkdir((folder_.path() + "/vantor3d").c_str(), 0700);
        std::ofstream(folder_.path() + "/vantor3d/settings.conf") << text;
    }
    // Samples of the disk audio device that are not silent.
    size_t soundingSamples(const ShowProcess& show) {
        const std::string bytes = readWhole(show.audioPath());
        size_t sounding = 0;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const int16_t sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
            if (sample > 64 || sample < -64) ++sounding;
        }
        return sounding;
    }

    virtual std::vector<std::string> screens() const { return {"-screen", "0", "640x480x24"}; }

    TemporaryFolder folder_;
    std::unique_ptr<XvfbDisplay> display_;
};

TEST_F(DesktopShowTest, AKeyEndsTheShowButTheMiddleButtonWheelAndDesktopKeysDoNot) {
    ShowProcess show(folder_, {"/s", "--no-music"});
    ASSERT_TRUE(show.waitForShow()) << show.output();
    xdotool("click 2");
    xdotool("click 4");
    xdotool("click 5");
    xdotool("key F10");
    xdotool("key alt+x");
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(show.running()) << show.output();
    xdotool("key a");
    EXPECT_TRUE(exitedWith(show.waitExit(), 0)) << show.output();
    EXPECT_NE(show.log().find("...Exit"), std::string::npos);
    // Without music no sound device is opened at all.
    EXPECT_NE(access(show.audioPath().c_str(), F_OK), 0) << "an audio device was opened";
}

TEST_F(DesktopShowTest, AKeyPressedWhileLoadingEndsTheShowOnceItRuns) {
    ShowProcess show(folder_, {"/s", "--no-music"});
    ASSERT_TRUE(show.waitForLog("Load resources")) << show.output();
    xdotool("key space");
    EXPECT_TRUE(exitedWith(show.waitExit(kStartLimit), 0)) << show.output();
    EXPECT_NE(show.log().find("Starting main loop"), std::string::npos) << "ended before the show ran";
}

TEST_F(DesktopShowTest, WithMouseExitThirtyPixelsRightEndTheShowTwentyOrLeftwardsDoNot) {
    store("UseDesktop=1\nEnableMusic=0\nMouseExit=1\n");
    ShowProcess show(folder_, {"/s"});
    ASSERT_TRUE(show.waitForShow()) << show.output();
    // Each move is measured from the centre, where the show puts the cursor back; the travel is
    // cleared once a second, so the moves are a second and a half apart.
    xdotool("mousemove_relative 20 0");
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(show.running()) << "20 pixels ended the show";
    xdotool("mousemove_relative -- -30 0");
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(show.running()) << "30 pixels to the left ended the show";
    xdotool("mousemove_relative 30 0");
    EXPECT_TRUE(exitedWith(show.waitExit(), 0)) << show.output();
}

TEST_F(DesktopShowTest, MusicPlaysThroughTheDeviceAndSigtermEndsTheShowCleanly) {
    ShowProcess show(folder_, {"/s", "--stats"});
    ASSERT_TRUE(show.waitForShow()) << show.output();
    EXPECT_GT(soundingSamples(show), 44100u) << "less than a second of sound";
    show.signal(SIGTERM);
    EXPECT_TRUE(endedBySigterm(show.waitExit())) << show.output();
    EXPECT_NE(show.log().find("...Exit"), std::string::npos) << show.log();
    EXPECT_NE(show.output().find("frames per second"), std::string::npos) << show.output();
}

TEST_F(DesktopShowTest, AWindowStopsAfterItsFramesWithFigures) {
    ShowProcess show(folder_, {"--window=320x240", "--frames", "20", "--stats", "--no-music"});
    EXPECT_TRUE(exitedWith(show.waitExit(kStartLimit), 0)) << show.output();
    EXPECT_NE(show.output().find("frames 20, seconds "), std::string::npos) << show.output();
    EXPECT_NE(show.log().find("Create window 320x240"), std::string::npos);
}

// Every way out gives the screens back: a crash or a kill skips the take-down, and the guardian the show
// started puts back what it recorded; SIGTERM ends the show the ordinary way (then by the signal) and the
// guardian does nothing.
TEST_F(DesktopShowTest, TheScreensComeBackOnCrashSignalsKillAndSigterm) {
    store("UseDesktop=0\nWidth=640\nHeight=480\nEnableMusic=0\nDefGamma=0\nGamma=100\n");
    const char* const kGuardianWord = "the show ended without its take-down";
    for (int number : {SIGSEGV, SIGABRT, SIGKILL, SIGTERM}) {
        ShowProcess show(folder_, {"/s"});
        ASSERT_TRUE(show.waitForShow()) << show.output();
        show.signal(number);
        const int status = show.waitExit();
        ASSERT_NE(status, -1) << "still running after signal " << number << "\n" << show.output();
        if (number == SIGTERM) {
            EXPECT_TRUE(endedBySigterm(status)) << show.output();
            EXPECT_EQ(show.output().find(kGuardianWord), std::string::npos) << show.output();
        } else {
            // Ended by a signal: its own, or SIGABRT where a sanitizer reports the crash first.
            EXPECT_TRUE(WIFSIGNALED(status) && (WTERMSIG(status) == number || WTERMSIG(status) == SIGABRT))
                << "status " << status << "\n" << show.output();
            bool guarded = false;
            for (int i = 0; i < 200 && !guarded; ++i, std::this_thread::sleep_for(50ms))
                guarded = show.output().find(kGuardianWord) != std::string::npos;
            EXPECT_TRUE(guarded) << "signal " << number << ": the guardian did not act\n" << show.output();
        }
        EXPECT_EQ(commandOutput("xdotool search --name \"Vantor 3D ScreenSaver\" 2>/dev/null"), "")
            << "a show window outlived signal " << number;
    }
}

// The show draws into a window the test made, as under a host's saver; the host's window is left as it was.
TEST_F(DesktopShowTest, DrawsIntoAGivenWindow) {
    HelperProcess hostWindow({"xlogo", "-bg", "black", "-fg", "black", "-geometry", "200x150+0+0"});
    // The picture is drawn by the program's inner window, which fills its top-level one.
    std::string id;
    for (int i = 0; i < 100 && id.empty(); ++i) {
        id = commandOutput("xwininfo -children -id \"$(xdotool search --onlyvisible --class xlogo | head -n 1)\" "
                           "2>/dev/null | grep -o \"^ *0x[0-9a-f]*\" | head -n 1 | tr -d \" \"");
        while (!id.empty() && id.back() == '\n') id.pop_back();
        if (id.empty()) std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(id.empty()) << "no xlogo window";
    const std::string mean = "import -window " + id + " -colorspace gray -format %[fx:mean] info: 2>/dev/null";
    EXPECT_LT(atof(commandOutput(mean).c_str()), 0.01) << "the test's window is not black to begin with";
    {
        // LeakSanitizer's tracer itself crashes now and then as this show ends ("Tracer caught signal
        // 11"); the same code's leaks are checked by the windowed tests, so this run goes without.
        const char* sanitizerOptions = getenv("ASAN_OPTIONS");
        const std::string previous = sanitizerOptions != nullptr ? sanitizerOptions : "";
        setenv("ASAN_OPTIONS", (previous + ":detect_leaks=0").c_str(), 1);
        ShowProcess show(folder_, {"-window-id", id, "--no-music"});
        if (sanitizerOptions != nullptr) setenv("ASAN_OPTIONS", previous.c_str(), 1);
        else unsetenv("ASAN_OPTIONS");
        ASSERT_TRUE(show.waitForShow()) << show.output();
        std::this_thread::sleep_for(1s);
        EXPECT_GT(atof(commandOutput(mean).c_str()), 0.01) << "the show did not draw into the window";
        // Input is the host's: a key changes nothing.
        xdotool("key --window " + id + " a");
        EXPECT_TRUE(show.running());
        show.signal(SIGTERM);
        EXPECT_TRUE(endedBySigterm(show.waitExit())) << show.output();
    }
    EXPECT_NE(commandOutput("xwininfo -id " + id + " 2>&1").find("Map State: IsViewable"), std::string::npos)
        << "the host's window went away with the show";
}

TEST_F(DesktopShowTest, AWindowIdThatNamesNoWindowFailsWithAReason) {
    ShowProcess show(folder_, {"--window-id", "0x7654321"});
    EXPECT_TRUE(exitedWith(show.waitExit(), 1)) << show.output();
    EXPECT_NE(show.output().find("there is no X window 0x7654321"), std::string::npos) << show.output();
    EXPECT_NE(show.output().find("Cannot creat window!"), std::string::npos) << show.output();
}

class TwoScreenShowTest : public DesktopShowTest {
protected:
    std::vector<std::string> screens() const override {
        return {"-screen", "0", "640x480x24", "-screen", "1", "320x240x24"};
    }
};

TEST_F(TwoScreenShowTest, TheShowStaysUncoveredAndASecondDisplayGetsACover) {
    ShowProcess show(folder_, {"/s", "--no-music"});
    ASSERT_TRUE(show.waitForShow()) << show.output();
    const std::string log = show.log();
    const std::string display = getenv("DISPLAY");
    const std::string firstScreen = commandOutput("xwininfo -display " + display + ".0 -root -children");
    const std::string secondScreen = commandOutput("xwininfo -display " + display + ".1 -root -children");
    show.signal(SIGTERM);
    EXPECT_TRUE(endedBySigterm(show.waitExit())) << show.output();

    ASSERT_NE(log.find("Create window for monitor <"), std::string::npos);
    const bool twoDisplays = log.find(":320x240...") != std::string::npos;
    if (!twoDisplays) GTEST_SKIP() << "the video system sees one display on this server";
    // The show's own window is not hidden under a cover.
    size_t windows = 0;
    for (size_t at = firstScreen.find("\"Vantor 3D ScreenSaver\""); at != std::string::npos;
         at = firstScreen.find("\"Vantor 3D ScreenSaver\"", at + 1))
        ++windows;
    EXPECT_EQ(windows, 1u) << firstScreen;
    if (log.find("no cover: the display shares the show's area") != std::string::npos)
        GTEST_SKIP() << "the video system reports the server's second X screen at the first one's origin and "
                        "cannot place a window there, so no cover is made for it";
    EXPECT_NE(secondScreen.find("\"Vantor 3D ScreenSaver\""), std::string::npos) << secondScreen;
}

}  // namespace
}  // namespace vantor

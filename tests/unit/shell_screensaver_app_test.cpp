/*
 * Runs ScreensaverApp::startUp against a settings file written by the test and checks the app's
 * fields and the globals settings and defaultSettings. The fixture points XDG_CONFIG_HOME at a
 * temporary folder and clears both display variables, so neither the user's own settings nor a
 * real screen can sway a result. A test calls store first, then builds the app and starts it, and
 * reads the outcome from those shared globals. The last test starts its own X server to see
 * desktop size and monitors taken from it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "platform/Displays.h"
#include "settings/Settings.h"
#include "shell/ScreensaverApp.h"
#include "unit/TestEnvironment.h"
#include "unit/XvfbDisplay.h"

namespace vantor {
namespace {

// A private $XDG_CONFIG_HOME holding the given settings file, and no display unless a test starts one.
class StartUpTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(temporary_.path().empty());
        platform::closeDisplays();
    }
    void TearDown() override { platform::closeDisplays(); }
    void store(const std::string& text) {
        // The result is ignored because the folder may already exist; opening the stream truncates
        // the file, so a second call replaces the text.
        mkdir((temporary_.path() + "/vantor3d").c_str(), 0700);
        std::ofstream(temporary_.path() + "/vantor3d/settings.conf") << text;
    }

private:
    // Must stay declared before configHome_, whose initializer reads this folder's path.
    testing_support::TemporaryFolder temporary_;
    testing_support::ScopedEnvironment configHome_{"XDG_CONFIG_HOME", temporary_.path().c_str()};
    testing_support::ScopedEnvironment display_{"DISPLAY", nullptr};
    testing_support::ScopedEnvironment waylandDisplay_{"WAYLAND_DISPLAY", nullptr};
};

TEST_F(StartUpTest, StoredValuesOverlayTheDefaultsAndRestoreDefaultsKeepsStartValues) {
    // TimeScale=7 is stored on purpose: it must come back as 0, unlike the other values, which are
    // taken as written.
    store("UseDesktop=0\nWidth=1024\nHeight=768\nVolume=20\nVSync=1\nShowFlame=1\nWideScreen=1\nTimeScale=7\n");
    ScreensaverApp app("x.scr /c:77");
    app.startUp();
    EXPECT_EQ(app.runMode, RunMode::Configure);
    EXPECT_EQ(app.parentWindow, 77u);
    EXPECT_EQ(app.monitorCount, 0u);  // monitors are counted for the show only

    EXPECT_EQ(settings.Width, 1024u);
    EXPECT_EQ(settings.Volume, 20u);
    EXPECT_EQ(settings.TimeScale, 0u);
    // The wide view takes three quarters of the height: 768 * 3 / 4 = 576, leaving bars of 96.
    // FrustumX follows as 0.9 * 1024 / 576 = 1.6.
    EXPECT_EQ(settings.ViewPortBottom, 96);
    EXPECT_EQ(settings.ViewPortHeight, 576);
    EXPECT_EQ(settings.FrustumX, 1.6f);
    EXPECT_EQ(settings.FrustumY, 0.9f);

    // Restore Defaults: the defaults text over the start-up values; what it does not set stays as it was.
    EXPECT_EQ(defaultSettings.Width, 800u);
    EXPECT_EQ(defaultSettings.Height, 600u);
    EXPECT_EQ(defaultSettings.Volume, 75u);
    EXPECT_TRUE(defaultSettings.UseDesktop);
    EXPECT_TRUE(defaultSettings.VSync);
    EXPECT_TRUE(defaultSettings.ShowFlame);
    // Kept from the start values; worked out from the default height of 600 it would be 450.
    EXPECT_EQ(defaultSettings.ViewPortHeight, 576);
}

struct ModeCase {
    const char* commandLine;
    HostOptions host;
    RunMode mode;
};

HostOptions withFrames() {
    HostOptions h;
    h.frames = 10;
    return h;
}

TEST_F(StartUpTest, HostOptionsSelectTheShow) {
    store("UseDesktop=0\n");
    const ModeCase cases[] = {
        {"x.scr", HostOptions(), RunMode::Configure},
        {"x.scr", withFrames(), RunMode::Saver},
        {"x.scr /c", withFrames(), RunMode::Saver},
        {"x.scr /p 5", withFrames(), RunMode::Saver},
        {"x.scr /t", withFrames(), RunMode::Test},
    };
    // A frame count turns the configure and preview command lines into the show, but leaves /t a
    // test.
    for (const ModeCase& c : cases) {
        ScreensaverApp app(c.commandLine, c.host);
        app.startUp();
        EXPECT_EQ(app.runMode, c.mode) << c.commandLine;
        if (c.mode == RunMode::Saver) {
            EXPECT_EQ(app.monitorCount, 0u) << "no display, no monitor";
        }
    }
}

TEST_F(StartUpTest, DesktopModeAndMonitorsComeFromTheDisplay) {
    testing_support::XvfbDisplay display({"-screen", "0", "1280x1024x24"});
    ASSERT_TRUE(display.ready()) << "Xvfb did not start";
    // The video system lets go of the server before the server goes.
    struct CloseFirst {
        // Locals are destroyed in reverse order, so this runs before display's destructor, also
        // when an ASSERT returns early.
        ~CloseFirst() { platform::closeDisplays(); }
    } closeFirst;
    // All three values differ from the server's, so a match below can only come from the display.
    store("Width=640\nHeight=480\nDepth=16\n");  // UseDesktop stays on from the defaults
    ScreensaverApp app("x.scr /s");
    app.startUp();
    EXPECT_EQ(app.runMode, RunMode::Saver);
    EXPECT_EQ(settings.Width, 1280u);
    EXPECT_EQ(settings.Height, 1024u);
    EXPECT_EQ(settings.Depth, 32u);
    // The view is 1024 * 3 / 4 = 768 high above a bar of 128, so its top is at 128 + 768 = 896.
    EXPECT_EQ(settings.ViewPortTop, 896);
    EXPECT_EQ(settings.FrustumX, static_cast<float>(0.9 * 1280 / 768));

    ASSERT_EQ(app.monitorCount, 1u);
    const MonitorInfo& m = app.monitors[0];
    EXPECT_EQ(m.monitorHandle, 0);
    EXPECT_EQ(m.rect.left, 0);
    EXPECT_EQ(m.rect.top, 0);
    EXPECT_EQ(m.rect.right, 1280);
    EXPECT_EQ(m.rect.bottom, 1024);
    EXPECT_NE(m.monitorName[0], '\0');
    EXPECT_EQ(m.window, nullptr);
}

}  // namespace
}  // namespace vantor

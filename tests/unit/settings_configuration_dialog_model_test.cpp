/*
 * Drives the configuration dialog through its model alone: tests press, select and scroll by
 * control id, then read back control states, the shared settings record and the stored file. The
 * record has to be prepared before the dialog opens, because opening fills the controls from it.
 * Check boxes and bars change the record at once, lists and clock style are taken over at OK, and
 * only OK writes the file. To prove what was written, tests reset the record and load it again.
 * The last two tests cover the display mode list and its text form without a dialog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "settings/ConfigurationDialogModel.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "unit/TestEnvironment.h"

namespace vantor {

using namespace platform::dialog;
namespace {

namespace fs = std::filesystem;

// Every label key with a text of its own, so a label that takes the wrong key shows; some carry an
// access key.
const char kLanguage[] =
    "#screensaver_configuration#\r\nSet&up\r\n#video_mode_selection#\r\n&Video\r\n"
    "#bits#\r\nbit\r\n#not_offered#\r\nmissing\r\n"
    "#use_desktop_settings#\r\nDesktop\r\n#vsync#\r\nSync\r\n#gamma_control#\r\nGamma\r\n"
    "#brightness#\r\nBright\r\n#use_by_default#\r\nDefault gamma\r\n#options#\r\nOptions\r\n"
    "#show_time#\r\nClock\r\n#12h_style#\r\n12 h\r\n#24h_style#\r\n24 h\r\n#Show_FPS#\r\nFPS\r\n"
    "#Exit_on_mouse_move#\r\nMouse\r\n#sound_control#\r\nSound\r\n#enable_music#\r\nMusic\r\n"
    "#volume#\r\nLoud\r\n#scene_options#\r\nScenes\r\n#enable_galaxy_scenes#\r\nGalaxy\r\n"
    "#camera_speed#\r\nSpeed\r\n#speed_0#\r\nSlow\r\n#speed_1#\r\nMiddle\r\n#speed_2#\r\nFast\r\n"
    "#speed_3#\r\nFastest\r\n"
    "#wide_screen#\r\nWide\r\n#products#\r\nProducts\r\n#visit_our_official_web-site#\r\nOur site\r\n"
    "#visit...#\r\nVisit\r\n#about#\r\nAbout &us\r\n#restore_defaults#\r\nRestore\r\n#ok#\r\nYes\r\n"
    "#cancel#\r\nNo\r\n#settings_not_stored#\r\nNot stored in\r\n#about_window_text#\r\nA%B%%D%E%F%G%H\r\n";

// Only the mode list test passes refresh rates of its own, to make modes that differ in nothing
// else.
DisplayMode mode(int width, int height, int bits, int refresh = 60) {
    DisplayMode made;
    made.width = width;
    made.height = height;
    made.bitsPerPixel = bits;
    made.refreshRate = refresh;
    return made;
}

// The desktop mode is also the last reported one, so tests expect it at list index 3. The mode in
// storedRecord is at index 2, which keeps the two apart.
const DisplayMode kDesktop = mode(1280, 1024, 32);
const std::vector<DisplayMode> kReported = {mode(640, 480, 16), mode(800, 600, 32), mode(1024, 768, 32),
                                            mode(1280, 1024, 32)};

// Fields not set here keep the values of a fresh Settings, and tests rely on some of them: the
// 24-hour clock, no frame counter, no vertical sync and the slowest camera speed. Gamma 50 is the
// middle of its bar and shows as 100%.
Settings storedRecord() {
    Settings record;
    record.EnableMusic = true;
    record.ShowClock = true;
    record.UseDesktop = false;
    record.DefGamma = true;
    record.Volume = 75;
    record.Gamma = 50;
    record.Width = 1024;
    record.Height = 768;
    record.Depth = 32;
    return record;
}

// The records settings and defaultSettings are not members of the fixture and keep their values
// between tests in one process, so SetUp writes both afresh each time.
class ConfigurationDialog : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(configHome_.path().empty());
        // The size leaves out the terminating zero of the array, which is not part of the text.
        text_.load(reinterpret_cast<const unsigned char*>(kLanguage), sizeof kLanguage - 1);
        settings = storedRecord();
        // The defaults differ from the stored record in three fields, so a test can tell whether
        // restoring took effect.
        defaultSettings = storedRecord();
        defaultSettings.UseDesktop = true;
        defaultSettings.Volume = 40;
        defaultSettings.ShowFPS = true;
    }
    // Each call replaces the previous model, so a reference returned earlier must not be used
    // afterwards. Changes to settings belong before the call, since open() reads them.
    ConfigurationDialogModel& opened(std::string web = "") {
        model_ = std::make_unique<ConfigurationDialogModel>(text_, kReported, kDesktop, std::move(web));
        model_->open();
        return *model_;
    }
    bool settingsFileExists() const { return fs::exists(settingsFilePath()); }

    // Members are built in the order of declaration: the folder has to exist before the variable
    // takes its path. Destruction runs the other way, so the model goes before the text table it
    // was built with and the folder goes last.
    testing_support::TemporaryFolder configHome_;
    testing_support::ScopedEnvironment configHomeVariable_{"XDG_CONFIG_HOME", configHome_.path().c_str()};
    TextTable text_;
    std::unique_ptr<ConfigurationDialogModel> model_;
};

TEST_F(ConfigurationDialog, EveryLabelComesFromTheTextTable) {
    ConfigurationDialogModel& dialog = opened();
    // The table holds "Set&up"; the caption drops the access key mark, while the button labels
    // below keep theirs.
    EXPECT_EQ(dialog.caption(), "Setup");
    struct Label {
        int control;
        const char* text;
    };
    // Three labels are more than their table text: the About button gains three dots, the volume
    // label its value in percent, and the brightness label the bar position plus 50, so 50 shows
    // as 100%.
    for (Label label : {Label{kVideoModeGroup, "&Video"}, {kUseDesktopBox, "Desktop"}, {kVSyncBox, "Sync"},
                        {kGammaGroup, "Gamma"}, {kDefGammaBox, "Default gamma"}, {kOptionsGroup, "Options"},
                        {kShowTimeBox, "Clock"}, {kClock12Radio, "12 h"}, {kClock24Radio, "24 h"},
                        {kShowFpsBox, "FPS"}, {kMouseExitBox, "Mouse"}, {kSoundGroup, "Sound"},
                        {kEnableMusicBox, "Music"}, {kSceneGroup, "Scenes"}, {kGalaxyBox, "Galaxy"},
                        {kCameraSpeedLabel, "Speed"}, {kWideScreenBox, "Wide"}, {kProductsGroup, "Products"},
                        {kVisitLabel, "Our site"}, {kVisitButton, "Visit"}, {kAboutButton, "About &us..."},
                        {kRestoreDefaultsButton, "Restore"}, {kOkButton, "Yes"}, {kCancelButton, "No"},
                        {kVolumeLabel, "Loud (75%)"}, {kBrightnessLabel, "Bright (100%)"}}) {
        EXPECT_EQ(dialog.control(label.control).text, label.text) << "control " << label.control;
    }
    EXPECT_EQ(dialog.list(kSpeedList).items, (std::vector<std::string>{"Slow", "Middle", "Fast", "Fastest"}));
    // Window titles show no access key.
    EXPECT_EQ(dialog.aboutCaption(), "About us");
    // The about text is split at each % and its lines count from 0: A, B, an empty line between
    // the two adjacent signs, D, E, F and G.
    EXPECT_EQ(dialog.aboutLine(2), "");
    EXPECT_EQ(dialog.aboutLine(6), "G");  // what follows the sixth % is dropped
}

TEST_F(ConfigurationDialog, OpeningFillsControlsFromTheSettings) {
    // TimeScale is used directly as the index in the speed list, so 2 selects the third entry.
    settings.TimeScale = 2;
    settings.Hrs12 = true;
    settings.VSync = true;
    ConfigurationDialogModel& dialog = opened();
    EXPECT_EQ(dialog.list(kModeList).items,
              (std::vector<std::string>{"640 x 480 16 bit", "800 x 600 32 bit", "1024 x 768 32 bit",
                                        "1280 x 1024 32 bit"}));
    // The stored 1024 x 768 at 32 bits matches the third reported mode. Size and colour depth both
    // have to fit, since OK later stores all three numbers of the selected item.
    EXPECT_EQ(dialog.list(kModeList).selection, 2);
    EXPECT_TRUE(dialog.control(kModeList).enabled);
    EXPECT_EQ(dialog.list(kSpeedList).selection, 2);
    EXPECT_TRUE(dialog.control(kClock12Radio).checked);
    EXPECT_FALSE(dialog.control(kClock24Radio).checked);
    EXPECT_TRUE(dialog.control(kVSyncBox).checked);
    EXPECT_FALSE(dialog.control(kShowFpsBox).checked);
    const TrackBarState& volume = dialog.trackBar(kVolumeBar);
    // The volume bar starts at 1 and the brightness bar at 0, so the two cannot share one lower
    // limit.
    EXPECT_EQ(volume.minimum, 1);
    EXPECT_EQ(volume.maximum, 100);
    EXPECT_EQ(volume.pageSize, 10);
    EXPECT_EQ(volume.position, 75);
    const TrackBarState& gamma = dialog.trackBar(kGammaBar);
    EXPECT_EQ(gamma.minimum, 0);
    EXPECT_EQ(gamma.maximum, 100);
    EXPECT_EQ(gamma.position, 50);
}

// Each check box: the setting it toggles and the controls it enables while set (or while clear).
TEST_F(ConfigurationDialog, CheckBoxesToggleTheirSettingAndTheControlsTheyGovern) {
    // The member pointer lets one loop read the setting behind any box. A control listed in
    // enabledWhenSet follows the box, one in enabledWhenClear does the opposite, and both lists
    // stay empty where a box governs nothing.
    struct Case {
        int box;
        bool Settings::*field;
        std::vector<int> enabledWhenSet;
        std::vector<int> enabledWhenClear;
    };
    const Case cases[] = {
        {kUseDesktopBox, &Settings::UseDesktop, {}, {kModeList}},
        {kEnableMusicBox, &Settings::EnableMusic, {kVolumeBar, kVolumeLabel}, {}},
        {kShowTimeBox, &Settings::ShowClock, {kClock12Radio, kClock24Radio}, {}},
        {kDefGammaBox, &Settings::DefGamma, {}, {kGammaBar, kBrightnessLabel}},
        {kMouseExitBox, &Settings::MouseExit, {}, {}},
        {kGalaxyBox, &Settings::Galaxy, {}, {}},
        {kShowFpsBox, &Settings::ShowFPS, {}, {}},
        {kVSyncBox, &Settings::VSync, {}, {}},
        {kWideScreenBox, &Settings::WideScreen, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "check box " << c.box);
        // A fresh record for each box keeps the toggles of the previous row out of this one.
        settings = storedRecord();
        ConfigurationDialogModel& dialog = opened();
        // Two rounds cover both directions. Use desktop starts clear: the first press sets it and
        // disables the mode list, the second clears it and enables the list again.
        for (int round = 0; round < 2; ++round) {
            const bool before = settings.*c.field;
            EXPECT_EQ(dialog.press(c.box), DialogOutcome::StaysOpen);
            const bool now = settings.*c.field;
            EXPECT_EQ(now, !before);
            EXPECT_EQ(dialog.control(c.box).checked, now);
            for (int id : c.enabledWhenSet) EXPECT_EQ(dialog.control(id).enabled, now) << id;
            for (int id : c.enabledWhenClear) EXPECT_EQ(dialog.control(id).enabled, !now) << id;
        }
    }
    // The presses changed the record in memory only; without OK no file may appear.
    EXPECT_FALSE(settingsFileExists());
}

TEST_F(ConfigurationDialog, UseDesktopShowsTheDesktopModeAndOkStoresIt) {
    settings.UseDesktop = true;
    ConfigurationDialogModel& dialog = opened();
    EXPECT_FALSE(dialog.control(kModeList).enabled);
    // The stored record asks for 1024 x 768, but while the desktop setting is on the list shows
    // the desktop's mode instead.
    EXPECT_EQ(dialog.list(kModeList).items[dialog.list(kModeList).selection], "1280 x 1024 32 bit");

    dialog.press(kUseDesktopBox);  // clear: the list is free, still on the desktop mode
    EXPECT_TRUE(dialog.control(kModeList).enabled);
    // Moves the selection to 800 x 600, so that the return to index 3 after the next press is a
    // real change.
    dialog.select(kModeList, 1);
    dialog.press(kUseDesktopBox);  // set again: back to the desktop mode
    EXPECT_EQ(dialog.list(kModeList).selection, 3);

    ASSERT_EQ(dialog.press(kOkButton), DialogOutcome::Stored);
    // OK takes the size from the selected item, so the desktop's size replaces the 1024 x 768 the
    // record held.
    EXPECT_EQ(settings.Width, 1280u);
    EXPECT_EQ(settings.Height, 1024u);
    Settings stored;
    // Overwrites the record with fresh values, so the sizes checked next have to come from the
    // file.
    settings = stored;
    loadRegistry();
    EXPECT_EQ(settings.Width, 1280u);
    EXPECT_EQ(settings.Height, 1024u);
    EXPECT_TRUE(settings.UseDesktop);
}

TEST_F(ConfigurationDialog, OkReadsTheListsAndTheClockStyleThenStores) {
    ConfigurationDialogModel& dialog = opened();
    // Selects 640 x 480 at 16 bits and the second speed. Every value chosen in this test differs
    // from the stored record, so an entry that OK failed to take over would show after loading.
    dialog.select(kModeList, 0);
    dialog.select(kSpeedList, 1);
    dialog.press(kClock12Radio);
    dialog.press(kVSyncBox);
    dialog.scroll(kVolumeBar, kThumbTrack, 33);
    EXPECT_FALSE(settings.Hrs12);  // the radio buttons count only at OK
    ASSERT_EQ(dialog.press(kOkButton), DialogOutcome::Stored);

    // Clears the record first; otherwise the values left in memory would satisfy the checks even
    // if nothing had been written.
    settings = Settings{};
    loadRegistry();
    EXPECT_EQ(settings.Width, 640u);
    EXPECT_EQ(settings.Height, 480u);
    EXPECT_EQ(settings.Depth, 16u);
    EXPECT_EQ(settings.TimeScale, 1u);
    EXPECT_TRUE(settings.Hrs12);
    EXPECT_TRUE(settings.VSync);
    EXPECT_EQ(settings.Volume, 33u);
}

// Stored values the controls cannot show as they are: each control shows the nearest sensible thing,
// and OK stores what the dialog showed.
TEST_F(ConfigurationDialog, OddStoredValuesAreShownAsTheyAreOrAtTheNearestEnd) {
    // store spoils the record before the dialog opens. The label, speed and mode fields say what
    // is shown then, and the last four what the file holds after OK. The stored gamma and volume
    // are also the expected bar positions.
    struct Case {
        const char* what;
        void (*store)(Settings&);
        const char* volumeLabel;
        const char* brightnessLabel;
        int speed;
        const char* mode;  // the selected item
        uint32_t storedGamma, storedVolume, storedTimeScale, storedWidth;
    };
    // Gamma 4000000000 does not fit in an int, so it has to be limited to 100 while still
    // unsigned; converted first, it would usually come out negative and land at the wrong end of
    // the bar. An unknown mode gets an entry of its own with the "not offered" text in brackets,
    // and OK can store it unchanged. With the desktop setting on, that entry stays in the list but
    // the desktop's mode is selected and stored.
    const Case cases[] = {
        {"brightness far beyond its bar", [](Settings& s) { s.Gamma = 4000000000u; }, "Loud (75%)", "Bright (150%)",
         0, "1024 x 768 32 bit", 100, 75, 0, 1024},
        {"volume beyond its bar", [](Settings& s) { s.Volume = 250; }, "Loud (100%)", "Bright (100%)", 0,
         "1024 x 768 32 bit", 50, 100, 0, 1024},
        {"the fastest camera", [](Settings& s) { s.TimeScale = 3; }, "Loud (75%)", "Bright (100%)", 3,
         "1024 x 768 32 bit", 50, 75, 3, 1024},
        {"a mode the display does not offer", [](Settings& s) { s.Width = 1111; }, "Loud (75%)", "Bright (100%)", 0,
         "1111 x 768 32 bit (missing)", 50, 75, 0, 1111},
        {"that mode beside the desktop's", [](Settings& s) { s.Width = 1111; s.UseDesktop = true; }, "Loud (75%)",
         "Bright (100%)", 0, "1280 x 1024 32 bit", 50, 75, 0, 1280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings = storedRecord();
        c.store(settings);
        ConfigurationDialogModel& dialog = opened();
        EXPECT_EQ(dialog.control(kVolumeLabel).text, c.volumeLabel);
        EXPECT_EQ(dialog.control(kBrightnessLabel).text, c.brightnessLabel);
        EXPECT_EQ(dialog.trackBar(kGammaBar).position, static_cast<int>(c.storedGamma));
        EXPECT_EQ(dialog.trackBar(kVolumeBar).position, static_cast<int>(c.storedVolume));
        EXPECT_EQ(dialog.list(kSpeedList).selection, c.speed);
        const ListState& modes = dialog.list(kModeList);
        // Stops the test when nothing is selected, because a negative index in the next line would
        // read outside the list.
        ASSERT_GE(modes.selection, 0);
        EXPECT_EQ(modes.items[modes.selection], c.mode);
        // The unknown mode has to be listed exactly once, even when it is not the selected one.
        // The width is read before OK, which in the last row turns 1111 into 1280.
        EXPECT_EQ(std::count(modes.items.begin(), modes.items.end(), "1111 x 768 32 bit (missing)"),
                  settings.Width == 1111 ? 1 : 0);
        ASSERT_EQ(dialog.press(kOkButton), DialogOutcome::Stored);
        settings = Settings{};
        loadRegistry();
        EXPECT_EQ(settings.Gamma, c.storedGamma);
        EXPECT_EQ(settings.Volume, c.storedVolume);
        EXPECT_EQ(settings.TimeScale, c.storedTimeScale);
        EXPECT_EQ(settings.Width, c.storedWidth);
    }
}

TEST_F(ConfigurationDialog, RestoreDefaultsThenCancelStoresNothing) {
    settings.WideScreen = true;
    ConfigurationDialogModel& dialog = opened();
    // Restoring copies the defaults into the record and refreshes the controls straight away, as
    // the checks below show, yet the dialog stays open and the decision to store is still the
    // user's.
    EXPECT_EQ(dialog.press(kRestoreDefaultsButton), DialogOutcome::StaysOpen);
    EXPECT_TRUE(settings.UseDesktop);
    EXPECT_EQ(settings.Volume, 40u);
    EXPECT_FALSE(dialog.control(kModeList).enabled);
    // The restored defaults turn the desktop setting on, which moves the selection from index 2 to
    // the desktop's mode.
    EXPECT_EQ(dialog.list(kModeList).selection, 3);
    EXPECT_TRUE(dialog.control(kShowFpsBox).checked);
    EXPECT_EQ(dialog.trackBar(kVolumeBar).position, 40);
    EXPECT_EQ(dialog.control(kVolumeLabel).text, "Loud (40%)");
    EXPECT_EQ(dialog.press(kCancelButton), DialogOutcome::Cancelled);
    EXPECT_FALSE(settingsFileExists());
}

TEST_F(ConfigurationDialog, CancelLeavesAStoredFileAsItWas) {
    // The first dialog exists only to create the file. The comparison below covers its complete
    // bytes, so even a rewrite with other values would be noticed.
    ASSERT_EQ(opened().press(kOkButton), DialogOutcome::Stored);
    std::ifstream before(settingsFilePath(), std::ios::binary);
    std::stringstream original;
    original << before.rdbuf();
    ConfigurationDialogModel& dialog = opened();
    // Both presses alter the record in memory, so a Cancel that stored it would leave a different
    // file.
    dialog.press(kEnableMusicBox);
    dialog.press(kRestoreDefaultsButton);
    EXPECT_EQ(dialog.press(kCancelButton), DialogOutcome::Cancelled);
    std::ifstream after(settingsFilePath(), std::ios::binary);
    std::stringstream now;
    now << after.rdbuf();
    EXPECT_EQ(now.str(), original.str());
}

// Arrow keys, Home and End move the bars as page steps and drags do; only the end of a drag, which
// moves nothing itself, leaves them alone.
TEST_F(ConfigurationDialog, TrackBarsFollowEveryMoveButTheEndOfADrag) {
    struct Case {
        int code;
        bool counts;
    };
    const Case cases[] = {{kLineUp, true},        {kLineDown, true}, {kPageUp, true},
                          {kPageDown, true},      {kThumbPosition, true}, {kThumbTrack, true},
                          {kTop, true},           {kBottom, true},   {kEndTrack, false}};
    // Each code starts from volume 75 and gamma 50 in a new dialog, so a code that moves nothing
    // cannot pass on the result of the row before.
    for (Case c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        settings = storedRecord();
        // The brightness bar is enabled only while the default gamma setting is off.
        settings.DefGamma = false;
        ConfigurationDialogModel& dialog = opened();
        // The position comes with the call and is taken as it stands for every code that counts: a
        // line step to 20 gives 20, not 75 plus or minus a step. Likewise 90 on the brightness bar
        // shows as 140%. The end of a drag ignores the position passed with it.
        dialog.scroll(kVolumeBar, c.code, 20);
        dialog.scroll(kGammaBar, c.code, 90);
        EXPECT_EQ(settings.Volume, c.counts ? 20u : 75u);
        EXPECT_EQ(settings.Gamma, c.counts ? 90u : 50u);
        EXPECT_EQ(dialog.trackBar(kVolumeBar).position, c.counts ? 20 : 75);
        EXPECT_EQ(dialog.control(kVolumeLabel).text, c.counts ? "Loud (20%)" : "Loud (75%)");
        EXPECT_EQ(dialog.control(kBrightnessLabel).text, c.counts ? "Bright (140%)" : "Bright (100%)");
    }
}

TEST_F(ConfigurationDialog, TrackBarsStayInsideTheirRanges) {
    ConfigurationDialogModel& dialog = opened();
    struct Case {
        int bar;
        int position;
        const char* label;
        int control;
    };
    // Positions outside a bar are held at its nearest end: 130 becomes 100 and shows as 150%, and
    // volume 0 becomes 1. One dialog serves all rows, which works because each scroll sets an
    // absolute position.
    for (Case c : {Case{kGammaBar, 0, "Bright (50%)", kBrightnessLabel}, {kGammaBar, 100, "Bright (150%)", kBrightnessLabel},
                   {kGammaBar, 130, "Bright (150%)", kBrightnessLabel}, {kVolumeBar, 0, "Loud (1%)", kVolumeLabel},
                   {kVolumeBar, 100, "Loud (100%)", kVolumeLabel}}) {
        dialog.scroll(c.bar, kThumbTrack, c.position);
        EXPECT_EQ(dialog.control(c.control).text, c.label) << c.position;
    }
}

TEST_F(ConfigurationDialog, VisitIsOfferedOnlyForAWebAddress) {
    struct Case {
        const char* address;
        bool offered;
    };
    for (Case c : {Case{"", false}, {"file:///etc/passwd", false}, {"javascript:x", false},
                   {"http://example.org/", true}, {"https://example.org/a", true}}) {
        ConfigurationDialogModel& dialog = opened(c.address);
        EXPECT_EQ(dialog.control(kVisitButton).visible, c.offered) << c.address;
        EXPECT_EQ(dialog.control(kVisitLabel).visible, c.offered) << c.address;
        // The press is tried on the hidden button too: the model has to refuse by itself and not
        // depend on the button being out of reach.
        EXPECT_EQ(dialog.press(kVisitButton), c.offered ? DialogOutcome::OpenWebPage : DialogOutcome::StaysOpen);
    }
    EXPECT_EQ(opened().press(kAboutButton), DialogOutcome::ShowAbout);
}

TEST_F(ConfigurationDialog, OkThatCannotWriteSaysSoAndKeepsTheDialogOpen) {
    // The configuration folder is a plain file: nothing can be written beneath it.
    std::string blocked = configHome_.path() + "/blocked";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the dialog tries to use its path as a folder.
    std::ofstream(blocked) << "x";
    // Has to be set before OK is pressed, and blocked has to outlive the pointer handed over here.
    testing_support::ScopedEnvironment blockedHome("XDG_CONFIG_HOME", blocked.c_str());
    ConfigurationDialogModel& dialog = opened();
    EXPECT_EQ(dialog.press(kOkButton), DialogOutcome::StoreFailed);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // The rest of the path below the folder is left open.
    EXPECT_EQ(dialog.storeFailureText().rfind("Not stored in " + blocked, 0), 0u);
}

TEST(DisplayModeList, KeepsLargeEnoughModesOnceEachInTheirOrder) {
    // Nine modes go in and four come out. The refresh rates merge because the three modes are
    // neighbours and differ in nothing the list shows. 639 is too narrow, 479 too low and 8 bits
    // too few, while 640 x 480 at 16 bits is just enough. The last mode is kept, since only
    // neighbours are compared.
    const std::vector<DisplayMode> reported = {
        mode(1024, 768, 32, 85), mode(1024, 768, 32, 75), mode(1024, 768, 32, 60),  // three refresh rates
        mode(639, 480, 32),      mode(640, 479, 32),      mode(640, 480, 8),        mode(640, 480, 16),
        mode(800, 600, 32),      mode(1024, 768, 32),  // the same mode again, not next to its twin
    };
    std::vector<std::string> shown;
    for (const DisplayMode& kept : listableDisplayModes(reported)) shown.push_back(formatDisplayMode(kept));
    EXPECT_EQ(shown, (std::vector<std::string>{"1024 x 768 32 bits", "640 x 480 16 bits", "800 x 600 32 bits",
                                               "1024 x 768 32 bits"}));
}

TEST(DisplayModeList, ParsesWhatItFormats) {
    // Starts with numbers that none of the texts contain, so a field the parser leaves unset is
    // noticed.
    DisplayMode parsed = mode(1, 2, 3);
    ASSERT_TRUE(parseDisplayMode(formatDisplayMode(mode(1920, 1080, 24)), parsed));
    EXPECT_EQ(parsed.width, 1920);
    EXPECT_EQ(parsed.height, 1080);
    EXPECT_EQ(parsed.bitsPerPixel, 24);
    // In another language, and marked as not offered.
    ASSERT_TRUE(parseDisplayMode(formatDisplayMode(mode(800, 600, 16), "Bit") + " (nicht angeboten)", parsed));
    EXPECT_EQ(parsed.width, 800);
    EXPECT_EQ(parsed.bitsPerPixel, 16);
    EXPECT_FALSE(parseDisplayMode("", parsed));
    EXPECT_FALSE(parseDisplayMode("1920 by 1080", parsed));
    EXPECT_EQ(parsed.width, 800);  // untouched by the failures
}

}  // namespace
}  // namespace vantor

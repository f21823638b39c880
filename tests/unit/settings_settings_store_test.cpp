/*
 * Checks how settings are read from and written to a store of name=number pairs, both through a
 * store object handed in and through the settings file in the user's configuration folder. The
 * fixture points XDG_CONFIG_HOME at a temporary folder and puts the shipped defaults into the
 * shared `settings`; a test then changes `settings` or writes a file by hand, loads or saves, and
 * compares. Tests that read back put the defaults in again first, or a value left in memory would
 * pass for one just read. The value rules run on a file store and a memory store, the line grammar
 * on the file alone.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

#include "settings/DefaultsText.h"
#include "settings/SettingsStore.h"
#include "unit/TestEnvironment.h"

namespace vantor {
namespace {

using namespace std::string_literals;

// Each test gets a fresh $XDG_CONFIG_HOME and the shipped defaults in `settings`.
class SettingsStoreTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so without a temporary folder nothing
    // is written to /vantor3d at the root. `settings` is replaced by a fresh object before the
    // defaults go in, so a field the defaults do not touch cannot carry over from an earlier test.
    void SetUp() override {
        ASSERT_FALSE(temporary_.path().empty());
        root_ = temporary_.path();
        loadDefaultsText();
        settings = Settings();
        applyDefaults(settings);
        // Kept as a copy so that a test can go back to the defaults between cases by plain
        // assignment.
        defaults_ = settings;
    }

    std::string folder() const { return root_ + "/vantor3d"; }

    // Replaces the whole file, as opening the stream truncates it. The result of mkdir is ignored
    // because the folder already exists from the second call on. Binary mode keeps CR and NUL
    // bytes as given, and the unnamed stream closes at the end of its statement, so the text is on
    // disk before a load follows.
    void writeStore(const std::string& text) {
        mkdir(folder().c_str(), 0700);
        std::ofstream(settingsFilePath(), std::ios::binary) << text;
    }

    // A file that cannot be opened reads as an empty string, which then fails the comparison with
    // the expected text.
    std::string readStore() const {
        std::ifstream in(settingsFilePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // A missing folder gives an empty list, the same as an empty folder. Skipping names with a
    // leading dot drops "." and ".." along with any hidden file. readdir promises no order, so the
    // result suits a comparison with one name or none.
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        if (DIR* dir = opendir(folder().c_str())) {
            while (dirent* entry = readdir(dir))
                if (entry->d_name[0] != '.') names.push_back(entry->d_name);
            closedir(dir);
        }
        return names;
    }

    testing_support::TemporaryFolder temporary_;
    // Members are built in the order of their declaration, so this one must stay below temporary_,
    // whose path it needs.
    testing_support::ScopedEnvironment configHome_{"XDG_CONFIG_HOME", temporary_.path().c_str()};
    std::string root_;
    Settings defaults_;
};

TEST_F(SettingsStoreTest, FileLivesUnderTheConfigFolder) {
    EXPECT_EQ(settingsFilePath(), root_ + "/vantor3d/settings.conf");
    setenv("XDG_CONFIG_HOME", "relative/path", 1);  // not absolute: ignored, as for every program
    const char* home = getenv("HOME");
    // Without a usable HOME there is no expected path to build, so this half of the test is left
    // out.
    if (home != nullptr && *home != '\0') {
        EXPECT_EQ(settingsFilePath(), std::string(home) + "/.config/vantor3d/settings.conf");
    }
}

TEST_F(SettingsStoreTest, EmptyStoreLeavesTheDefaults) {
    loadRegistry();
    testing_support::expectShippedDefaults(settings);
    EXPECT_FALSE(settings.ShowFlame);
    EXPECT_FALSE(settings.VSync);
    EXPECT_TRUE(folderEntries().empty());  // reading makes no file
}

// The stored fields by their value names, booleans as 0 or 1.
uint32_t storedField(const Settings& s, const std::string& name) {
    // Names are compared exactly here, although the store ignores letter case: the table cases
    // give the field name in its proper spelling and the stored name separately.
    if (name == "Volume") return s.Volume;
    if (name == "TimeScale") return s.TimeScale;
    if (name == "Width") return s.Width;
    if (name == "Height") return s.Height;
    if (name == "Depth") return s.Depth;
    if (name == "Gamma") return s.Gamma;
    if (name == "ShowClock") return s.ShowClock;
    if (name == "ShowFPS") return s.ShowFPS;
    if (name == "Galaxy") return s.Galaxy;
    if (name == "VSync") return s.VSync;
    // A fatal assertion cannot be used in a function that returns a value, so a mistyped field
    // name is recorded as a failure and the function goes on to return 0.
    ADD_FAILURE() << "no field " << name;
    return 0;
}

// The reading rules hold whatever store the values come from.
using StoreMaker = std::unique_ptr<platform::ValueStore> (*)(const std::string& folder);

// One kind of store to run the shared rules on. `name` becomes the ending of the test name, so it
// must be unique and made of letters, digits or underscores; ReadingRules also compares it with
// "file".
struct StoreBackend {
    const char* name;
    StoreMaker open;
};

// Lambdas without captures convert to the plain function pointer StoreMaker. The memory entry has
// no use for the folder, so each call gives it a new store.
const StoreBackend kBackends[] = {
    {"file", [](const std::string& folder) { return platform::openFileValueStore(folder + "/settings.conf"); }},
    {"memory", [](const std::string&) { return platform::makeMemoryValueStore(); }},
};

class SettingsStoreBackendTest : public SettingsStoreTest, public testing::WithParamInterface<StoreBackend> {
protected:
    // May be called more than once in a test. The file kind then opens the same path again,
    // directly under root_ without the vantor3d folder, while the memory kind starts anew.
    std::unique_ptr<platform::ValueStore> openStore() { return GetParam().open(root_); }
};

// `name` is what goes into the store and `field` is what is looked at afterwards. They differ
// where the name itself is under test: "Heigh" is stored and Height must stay at 600.
struct RuleCase {
    const char* what;
    const char* name;
    uint32_t stored;
    const char* field;
    uint32_t expected;
};

TEST_P(SettingsStoreBackendTest, ReadingRules) {
    const RuleCase cases[] = {
        {"a stored number", "Volume", 40, "Volume", 40},
        {"10000 counts as missing", "Volume", 10000, "Volume", 75},
        {"camera speed above 3 reads as 0", "TimeScale", 7, "TimeScale", 0},
        {"camera speed 3 stays", "TimeScale", 3, "TimeScale", 3},
        {"the largest number is taken as it is", "Width", 4294967295u, "Width", 4294967295u},
        {"no other range limit", "Gamma", 250, "Gamma", 250},
        {"a flag stored as 0", "ShowClock", 0, "ShowClock", 0},
        {"any non-zero flag is true", "ShowFPS", 5, "ShowFPS", 1},
        {"names ignore letter case", "wIDTH", 1280, "Width", 1280},
        {"a name not ours is not read", "Heigh", 700, "Height", 600},
    };
    for (const RuleCase& c : cases) {
        settings = defaults_;
        auto store = openStore();
        std::string error;
        ASSERT_TRUE(store->writeAll({{c.name, c.stored}}, error)) << error;
        loadSettingsFrom(*store);
        EXPECT_EQ(storedField(settings, c.field), c.expected) << c.what;
        settings = defaults_;
        loadSettingsFrom(*openStore());  // reopened: read from where it was kept, when it keeps anything
        // A new memory store is empty, so after the second load only the file kind can still show
        // the stored number. In the first case the file gives 40 again, while memory leaves Volume
        // at its default of 75.
        if (std::string(GetParam().name) == "file") {
            EXPECT_EQ(storedField(settings, c.field), c.expected) << c.what;
        }
    }
}

TEST_P(SettingsStoreBackendTest, SavedSettingsReadBackWhole) {
    settings.Hrs12 = true;
    settings.Width = 1920;
    settings.TimeScale = 2;
    settings.WideScreen = false;
    settings.ViewPortTop = 123;  // never stored
    const Settings saved = settings;
    auto store = openStore();
    ASSERT_TRUE(saveSettingsTo(*store));
    // Wipes the changed values, so that 1920 in Width can only come from the store.
    settings = defaults_;
    loadSettingsFrom(*store);
    EXPECT_EQ(settings.Hrs12, saved.Hrs12);
    EXPECT_EQ(settings.Width, saved.Width);
    EXPECT_EQ(settings.TimeScale, saved.TimeScale);
    EXPECT_EQ(settings.WideScreen, saved.WideScreen);
    EXPECT_EQ(settings.ViewPortTop, defaults_.ViewPortTop);
    // Gamma was not changed in this test, so finding it shows that saving writes values still at
    // their default too.
    uint32_t gamma = 0;
    EXPECT_TRUE(store->read("Gamma", gamma));
    EXPECT_EQ(gamma, saved.Gamma);
}

INSTANTIATE_TEST_SUITE_P(Backends, SettingsStoreBackendTest, testing::ValuesIn(kBackends),
                         [](const testing::TestParamInfo<StoreBackend>& backend) { return std::string(backend.param.name); });

// The file's own grammar: each case is the whole file.
struct StoreCase {
    const char* what;
    // A C string ends at its first NUL, so content with a NUL byte needs a std::string, as in the
    // damaged file test below.
    const char* file;
    const char* field;
    uint32_t expected;
};

// Where a line is refused, the expected number is the default. Height=4294967296 is one more than
// 32 bits hold and gives 600, neither 0 from wrapping round nor the largest number. A number read
// in part is not kept either: Height=12ab gives 600 and not 12, and Volume=0x20 gives 75 and not 0
// or 32.
TEST_F(SettingsStoreTest, StoredValuesAndTheReadingRules) {
    const StoreCase cases[] = {
        {"a stored number", "Volume=40\n", "Volume", 40},
        {"10000 counts as missing", "Volume=10000\n", "Volume", 75},
        {"camera speed above 3 reads as 0", "TimeScale=7\n", "TimeScale", 0},
        {"camera speed 3 stays", "TimeScale=3\n", "TimeScale", 3},
        {"the largest number is taken as it is", "Width=4294967295\n", "Width", 4294967295u},
        {"no other range limit", "Gamma=250\n", "Gamma", 250},
        {"a flag stored as 0", "ShowClock=0\n", "ShowClock", 0},
        {"any non-zero flag is true", "ShowFPS=5\n", "ShowFPS", 1},
        {"names ignore letter case, blanks and CR are allowed", " width = 1280 \r\n", "Width", 1280},
        {"a final line without line end", "Depth=16", "Depth", 16},
        {"the later of two lines wins", "Width=1024\nWidth=1280\n", "Width", 1280},
        {"too big for 32 bits", "Height=4294967296\n", "Height", 600},
        {"far too big", "Height=99999999999999999999999\n", "Height", 600},
        {"negative", "Height=-5\n", "Height", 600},
        {"trailing garbage", "Height=12ab\n", "Height", 600},
        {"no number", "Depth=\n", "Depth", 32},
        {"a truncated name", "Heigh=700\n", "Height", 600},
        {"hexadecimal is not ours", "Volume=0x20\n", "Volume", 75},
    };
    for (const StoreCase& c : cases) {
        settings = defaults_;
        writeStore(c.file);
        loadRegistry();
        EXPECT_EQ(storedField(settings, c.field), c.expected) << c.what;
    }
}

TEST_F(SettingsStoreTest, DamagedFileCostsOnlyItsBadLines) {
    // Good lines stand between bad ones, so each good one shows that reading went on after the
    // damage; Galaxy=0 follows a line of 3000 characters. The s suffix is needed on the last
    // literal, because the text would otherwise end at the NUL after VSync=1.
    writeStore("Volume=40\n\x01\xff\xfe=3\nUnknownValue=1\nWidth=1024\nHeight=7777777777\n"s + std::string(3000, 'x') +
               "\nGalaxy=0\nVSync=1\0\nDepth="s);
    loadRegistry();
    EXPECT_EQ(settings.Volume, 40u);
    EXPECT_EQ(settings.Width, 1024u);
    EXPECT_EQ(settings.Height, 600u);
    EXPECT_FALSE(settings.Galaxy);
    EXPECT_FALSE(settings.VSync);  // the NUL spoils its line
    EXPECT_EQ(settings.Depth, 32u);
}

TEST_F(SettingsStoreTest, SavedValuesReadBackInTheirOrder) {
    settings.ShowClock = false;
    settings.Hrs12 = true;
    settings.EnableMusic = false;
    settings.UseDesktop = false;
    settings.ShowFlame = true;
    settings.DefGamma = false;
    settings.Width = 1920;
    settings.Height = 1080;
    settings.Depth = 16;
    settings.Volume = 33;
    settings.TimeScale = 2;
    settings.Gamma = 80;
    settings.Galaxy = false;
    settings.VSync = true;
    settings.MouseExit = true;
    settings.WideScreen = false;
    settings.ShowFPS = true;
    settings.MultiTexture = true;  // never stored
    settings.ViewPortTop = 123;
    const Settings saved = settings;
    ASSERT_TRUE(saveRegistry());

    // The whole text is compared, so the heading, the order of the seventeen lines and booleans
    // written as 0 or 1 are all fixed here. A field added to the stored ones, or moved, needs the
    // same change in this text.
    EXPECT_EQ(readStore(),
              "# Vantor 3D settings: one name=number line per value, written by the settings dialog\n"
              "ShowClock=0\nHrs12=1\nEnableMusic=0\nUseDesktop=0\nShowFlame=1\nDefGamma=0\nWidth=1920\nHeight=1080\n"
              "Depth=16\nVolume=33\nTimeScale=2\nGamma=80\nGalaxy=0\nVSync=1\nMouseExit=1\nWideScreen=0\nShowFPS=1\n");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"settings.conf"});  // no temporary file stays

    settings = defaults_;
    loadRegistry();
    EXPECT_EQ(settings.ShowClock, saved.ShowClock);
    EXPECT_EQ(settings.Hrs12, saved.Hrs12);
    EXPECT_EQ(settings.EnableMusic, saved.EnableMusic);
    EXPECT_EQ(settings.UseDesktop, saved.UseDesktop);
    EXPECT_EQ(settings.ShowFlame, saved.ShowFlame);
    EXPECT_EQ(settings.DefGamma, saved.DefGamma);
    EXPECT_EQ(settings.Width, saved.Width);
    EXPECT_EQ(settings.Height, saved.Height);
    EXPECT_EQ(settings.Depth, saved.Depth);
    EXPECT_EQ(settings.Volume, saved.Volume);
    EXPECT_EQ(settings.TimeScale, saved.TimeScale);
    EXPECT_EQ(settings.Gamma, saved.Gamma);
    EXPECT_EQ(settings.Galaxy, saved.Galaxy);
    EXPECT_EQ(settings.VSync, saved.VSync);
    EXPECT_EQ(settings.MouseExit, saved.MouseExit);
    EXPECT_EQ(settings.WideScreen, saved.WideScreen);
    EXPECT_EQ(settings.ShowFPS, saved.ShowFPS);
    EXPECT_FALSE(settings.MultiTexture);
    EXPECT_EQ(settings.ViewPortTop, defaults_.ViewPortTop);
}

TEST_F(SettingsStoreTest, FailedWriteIsReportedAndKeepsTheOldFile) {
    writeStore("Volume=40\n");
    // A file size limit below the size of the new file makes its write fail part way (the captured
    // message, shorter, still fits).
    rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit tiny = old;
    // Only the soft limit is lowered; with the hard limit left alone the process may raise it
    // again afterwards. The new file is about 270 bytes long, of which the heading takes 85, so
    // 200 bytes cut it off among the values.
    tiny.rlim_cur = 200;
    // The default action of SIGXFSZ ends the process. When it is ignored, the write returns an
    // error instead, so it must be ignored before the limit is set.
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    settings.Volume = 90;
    testing::internal::CaptureStderr();
    bool saved = saveRegistry();
    std::string messages = testing::internal::GetCapturedStderr();
    // The limit holds for the whole process, so it is lifted before the first expectation; a
    // report that the test program writes to a file could be cut short otherwise.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_NE(messages.find("The settings were not saved"), std::string::npos) << messages;
    EXPECT_EQ(readStore(), "Volume=40\n");
    // The part-written new file must be gone as well, not just the old one kept.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"settings.conf"});
}

TEST_F(SettingsStoreTest, UnusableFolderIsReported) {
    // A plain file takes the folder's name, so the folder can neither be made nor opened, whatever
    // rights the user running the test has.
    std::ofstream(folder()) << "a file where the folder should be";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(saveRegistry());
    std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find(folder()), std::string::npos) << messages;
}

TEST_F(SettingsStoreTest, MissingFoldersAreMade) {
    // Neither "deeper" nor "config" exists yet, so saving has to make three levels, with vantor3d
    // as the last.
    setenv("XDG_CONFIG_HOME", (root_ + "/deeper/config").c_str(), 1);
    ASSERT_TRUE(saveRegistry());
    // Volume was saved as 75. Setting it to 1 in memory makes the check fail if the load finds no
    // file at the new place.
    settings.Volume = 1;
    loadRegistry();
    EXPECT_EQ(settings.Volume, 75u);
}

}  // namespace
}  // namespace vantor

/*
 * Checks the table that finds a dialog text by its key: a line such as #ok# names the text on the
 * line after it. The first tests pass hand-made bytes through loadText and look keys up. The later
 * ones set the locale variables through LanguageScope, call load() without arguments to take the
 * embedded language resource, and check its texts. The variables must be set before load() or
 * findResource() is called, since these choose the language.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <string>

#include "assets/EmbeddedResources.h"
#include "settings/TextTable.h"
#include "unit/TestEnvironment.h"

namespace vantor {
namespace {

// The length is passed along with the bytes, so a NUL inside the text does not end it.
void loadText(TextTable& table, const std::string& text) {
    table.load(reinterpret_cast<const unsigned char*>(text.data()), static_cast<uint32_t>(text.size()));
}

using namespace std::string_literals;

struct LookupCase {
    const char* what;
    // A std::string and not a C string, because one case holds a NUL byte in its middle.
    std::string file;
    const char* key;
    const char* expected;
};

// A key matches a line that starts with # and the key and is at most two characters longer than
// the key. "show_time" has 9 characters, so "#show_timex" with 11 matches and "#show_time#x" with
// 12 does not. Lowering leaves the first and last character of a # line alone, which is why
// "#AbCD" comes back as "#abcD". An empty result stands for no match.
TEST(TextTable, Lookups) {
    const LookupCase cases[] = {
        {"upper-case key in the file, lower-case lookup", "#Show_FPS#\r\nShow FPS\r\n", "show_fps", "Show FPS"},
        {"mixed-case lookup", "#Show_FPS#\r\nShow FPS\r\n", "Show_FPS", "Show FPS"},
        {"closing # may be missing", "#show_time\r\nClock\r\n", "show_time", "Clock"},
        {"two characters more still match", "#show_timex\r\nClock\r\n", "show_time", "Clock"},
        {"three do not", "#show_time#x\r\nClock\r\n", "show_time", ""},
        {"a longer key does not", "#show_time_12#\r\nTwelve\r\n", "show_time", ""},
        {"the first matching line wins", "#ok#\r\nFirst\r\n#ok#\r\nSecond\r\n", "ok", "First"},
        {"a key on the last line has no text", "#a#\r\nA\r\n#last#", "last", ""},
        {"and neither with a final line end", "#a#\r\nA\r\n#last#\r\n", "last", ""},
        {"the text keeps its case", "#k#\r\nMiXeD Text\r\n", "K", "MiXeD Text"},
        {"a text line starting with # is lowered in its middle", "#k#\r\n#AbCD\r\n", "k", "#abcD"},
        {"comment and blank lines never match", "----\r\n\r\n#k#\r\nK\r\n", "----", ""},
        {"UTF-8 bytes pass unchanged", "#volume#\r\nLautst\xC3\xA4rke\r\n", "volume", "Lautst\xC3\xA4rke"},
        {"lone LF ends lines too, NUL bytes vanish", "#k#\nA\0B\n"s, "k", "AB"},
        {"an absent key", "#k#\r\nK\r\n", "missing", ""},
    };
    for (const LookupCase& c : cases) {
        TextTable table;
        loadText(table, c.file);
        EXPECT_EQ(table.text(c.key), c.expected) << c.what;
    }
}

struct AboutCase {
    const char* value;
    // Must have at least TextTable::kAboutLines entries, because the loop below reads that many.
    // Pieces beyond the last one are dropped: of the nine in "1%2%3%4%5%6%7%8%9" the 8 and 9 are
    // lost, while the empty piece in "A%%B" keeps its place.
    const char* lines[7];
};

TEST(TextTable, AboutTextSplitsAtPercentSigns) {
    const AboutCase cases[] = {
        {"A%%B", {"A", "", "B", "", "", "", ""}},
        {"one line", {"one line", "", "", "", "", "", ""}},
        {"1%2%3%4%5%6%7%8%9", {"1", "2", "3", "4", "5", "6", "7"}},
        {"%lead", {"", "lead", "", "", "", "", ""}},
    };
    for (const AboutCase& c : cases) {
        TextTable table;
        loadText(table, std::string("#about_window_text#\r\n") + c.value + "\r\n");
        for (int i = 0; i < TextTable::kAboutLines; ++i) EXPECT_EQ(table.aboutLine(i), c.lines[i]) << c.value << " line " << i;
    }
}

TEST(TextTable, LinesBeyondTwoHundredAreNotStored) {
    std::string file;
    for (int i = 0; i < 99; ++i) file += "#k" + std::to_string(i) + "#\r\nT" + std::to_string(i) + "\r\n";
    file += "#late#\r\nLate\r\n";  // lines 199 and 200
    file += "#later#\r\nLater\r\n";
    TextTable table;
    loadText(table, file);
    EXPECT_EQ(table.lineCount(), 200);
    EXPECT_EQ(table.text("k98"), "T98");
    EXPECT_EQ(table.text("late"), "Late");
    EXPECT_EQ(table.text("later"), "");
}

// Every key the settings dialog and the About box ask for.
const char* const kDialogKeys[] = {
    "screensaver_configuration", "video_mode_selection", "use_desktop_settings", "vsync", "gamma_control",
    "brightness", "use_by_default", "options", "show_time", "12h_style", "24h_style", "show_fps",
    "exit_on_mouse_move", "sound_control", "enable_music", "volume", "scene_options", "enable_galaxy_scenes",
    "camera_speed", "speed_0", "speed_1", "speed_2", "speed_3", "wide_screen", "products", "visit_our_official_web-site",
    "visit...", "about", "restore_defaults", "ok", "cancel", "about_window_text", "bits", "not_offered",
    "settings_not_stored",
};

// The labels of the dialog's controls, each with an access key of its own.
const char* const kKeyedLabels[] = {
    "video_mode_selection", "use_desktop_settings", "vsync", "brightness", "use_by_default", "show_time",
    "12h_style", "24h_style", "show_fps", "exit_on_mouse_move", "enable_music", "volume",
    "enable_galaxy_scenes", "camera_speed", "wide_screen", "visit...", "about", "restore_defaults", "ok", "cancel",
};

// The three variables the language choice reads, set for one test.
struct LanguageScope {
    // A null pointer stands for a variable that is not set, which differs from an empty string;
    // the locale cases below use both.
    explicit LanguageScope(const char* lcAll, const char* lcMessages = nullptr, const char* lang = nullptr)
        : all("LC_ALL", lcAll), messages("LC_MESSAGES", lcMessages), language("LANG", lang) {}
    testing_support::ScopedEnvironment all, messages, language;
};

TEST(TextTable, EmbeddedLanguagesHoldEveryDialogKey) {
    for (const char* locale : {"en_GB.UTF-8", "de_DE.UTF-8"}) {
        LanguageScope scope(locale);
        // Read under the same scope as table.load() below, so the raw bytes and the table are of
        // the same language.
        ResourceBytes bytes = findResource(kCustomData, kResTextTable);
        ASSERT_TRUE(bytes.found) << locale;
        std::string file(reinterpret_cast<const char*>(bytes.data), bytes.size);
        int lines = 0;
        for (size_t i = 0; i < file.size(); ++i) {
            if (file[i] != '\n') continue;
            ++lines;
            // The test for i > 0 comes first, so that a line end at the very start of the file
            // does not read the byte before it.
            EXPECT_TRUE(i > 0 && file[i - 1] == '\r') << locale << ": line " << lines << " does not end in CR LF";
        }
        // Lines above the limit are not stored, so a language file that grew too long would lose
        // its last texts without any error.
        EXPECT_LE(lines, TextTable::kMaxLines) << locale;

        TextTable table;
        table.load();
        // text() gives an empty string for an absent key, so this finds a missing key as well as a
        // key with no text.
        for (const char* key : kDialogKeys) EXPECT_NE(table.text(key), "") << locale << ": " << key;
        EXPECT_EQ(table.aboutLine(0), "Vantor 3D") << locale;
        // One "&" a label, before a letter no other label of the dialog uses.
        std::map<char, std::string> keyedBy;
        for (const char* key : kKeyedLabels) {
            const std::string label = table.text(key);
            const size_t mark = label.find('&');
            // Fatal, because the lines below read the character after the mark.
            ASSERT_TRUE(mark != std::string::npos && mark + 1 < label.size()) << locale << ": " << key << " has no access key";
            EXPECT_EQ(label.find('&', mark + 1), std::string::npos) << locale << ": " << key;
            // tolower takes only values of an unsigned char or EOF, and a UTF-8 byte may be
            // negative as a plain char.
            const char letter = static_cast<char>(tolower(static_cast<unsigned char>(label[mark + 1])));
            // emplace leaves an existing entry as it is, so on a clash keyedBy[letter] still names
            // the label that had the letter first.
            EXPECT_TRUE(keyedBy.emplace(letter, key).second)
                << locale << ": " << key << " and " << keyedBy[letter] << " share the access key " << letter;
        }
    }
}

struct LocaleCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* enableMusic;
};

// The text of one key tells which language was loaded. "de" and "de_AT" both give German, but
// "dex" does not, so the language part must match whole and not just begin with "de". Languages
// with no resource of their own, such as French, get the English text.
TEST(TextTable, ResourceFollowsTheUserLocale) {
    const LocaleCase cases[] = {
        {"de_DE.UTF-8", nullptr, nullptr, "&Musik aktivieren"},
        {nullptr, "de_AT", "en_US.UTF-8", "&Musik aktivieren"},
        {nullptr, nullptr, "de", "&Musik aktivieren"},
        {"C", nullptr, "de_DE.UTF-8", "Enable &music"},  // the first variable that is set decides
        {"", nullptr, "de_DE.UTF-8", "&Musik aktivieren"},  // an empty one counts as unset
        {nullptr, nullptr, "fr_FR.UTF-8", "Enable &music"},
        {nullptr, nullptr, "dex", "Enable &music"},
        {nullptr, nullptr, nullptr, "Enable &music"},
    };
    for (const LocaleCase& c : cases) {
        LanguageScope scope(c.lcAll, c.lcMessages, c.lang);
        TextTable table;
        table.load();
        // Streaming a null char pointer is not allowed, so unset variables are printed as "-".
        EXPECT_EQ(table.text("enable_music"), c.enableMusic)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

}  // namespace
}  // namespace vantor

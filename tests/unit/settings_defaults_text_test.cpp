/*
 * Loads small defaults texts, then checks what the look-ups return and which messages reach
 * standard error. Each load replaces the entries of the one before, so the tests do not depend on
 * each other's texts. Look-ups work on that shared table and report a missing key themselves,
 * which is why they often run inside the capture. The last tests copy the entries into a settings
 * record, where a key that is absent leaves a shipped value.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/DefaultsText.h"
#include "unit/TestEnvironment.h"

namespace vantor {
namespace {

const char* const kMalformed = "неправильный формат файла def_settings.txt";
const char* const kMissing = "Не найден параметр в файле def_settings.txt";

// Passes the length explicitly, so the parser is not given a terminating zero to rely on.
void loadText(const std::string& text) {
    loadDefaultsText(reinterpret_cast<const unsigned char*>(text.data()), static_cast<uint32_t>(text.size()));
}

// Runs f and returns what it reported on standard error (where every message box is written too).
template <typename F>
std::string reported(F f) {
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
}

// value is the entry as stored after cleaning, asInt what getInt makes of the same entry.
struct LineCase {
    const char* what;
    const char* text;
    const char* key;
    const char* value;
    int asInt;
};

TEST(DefaultsText, LinesAreCleanedSplitAndRead) {
    // Blanks and tabs are removed and everything from ';' on is cut. The number is then read from
    // the front: "-12px" gives -12, "px12" has no leading digits and gives 0. The word "true"
    // counts as 1, but "True" is only text and gives 0.
    const LineCase cases[] = {
        {"tabs, a capital True and a comment", "Music\t=\tTrue ; on or off\r\n", "Music", "True", 0},
        {"only the exact lower-case words count", "A = true;\r\n", "a", "true", 1},
        {"false", "A = false;\r\n", "A", "false", 0},
        {"letter case of the key does not matter", "MW\t\t= 800;\r\n", "mw", "800", 800},
        {"later '=' stay in the value", "K = a=b;\r\n", "K", "a=b", 0},
        {"sign and digits, then anything", "K = -12px;\r\n", "K", "-12px", -12},
        {"no digits at all", "K = px12;\r\n", "K", "px12", 0},
        {"non-ASCII bytes vanish wherever they stand", "M\xC3\xBCsic = 7\xC2\xA0;\r\n", "Msic", "7", 7},
        {"a number too big for an int is held at the largest", "K = 99999999999;\r\n", "K", "99999999999", 2147483647},
        {"an empty value", "main_web_site_url = ;\r\n", "main_web_site_url", "", 0},
        {"the last line needs no line end", "; heading\r\nK = 5;", "K", "5", 5},
        {"one CR ends a line, and an LF right after it is skipped", "A = 1;\rK = 2;\r\n", "K", "2", 2},
    };
    for (const LineCase& c : cases) {
        // The look-ups run inside the capture, so a key that was not found would also show as a
        // message.
        std::string messages = reported([&] {
            loadText(c.text);
            EXPECT_STREQ(lookup(c.key), c.value) << c.what;
            EXPECT_EQ(getInt(c.key), c.asInt) << c.what;
        });
        EXPECT_EQ(messages, "") << c.what;
    }
}

TEST(DefaultsText, FirstOfTwoEqualKeysWins) {
    loadText("Volume = 10;\r\nVOLUME = 20;\r\n");
    EXPECT_EQ(getInt("volume"), 10);
    // The second entry is still stored and takes up a place; the look-up just stops at the first
    // match.
    EXPECT_EQ(defaultsCount(), 2);
}

TEST(DefaultsText, LineWithoutEqualsIsReportedAndStoredWhole) {
    std::string messages = reported([] { loadText("Broken line here;x\r\nK = 1;\r\n"); });
    EXPECT_EQ(messages, std::string(kMalformed) + "\n");
    EXPECT_EQ(defaultsCount(), 2);
    // Without '=' the cleaned line serves as both key and value, with its blanks gone and the part
    // after ';' cut.
    EXPECT_STREQ(lookup("Brokenlinehere"), "Brokenlinehere");
    EXPECT_EQ(getInt("K"), 1);  // parsing went on
}

TEST(DefaultsText, MissingKeyIsReportedWithTheLowerCaseKeyAsCaption) {
    loadText("K = 1;\r\n");
    // The caller gets an empty string and not a null pointer.
    std::string messages = reported([] { EXPECT_STREQ(lookup("GalaxyScene"), ""); });
    EXPECT_EQ(messages, std::string("galaxyscene: ") + kMissing + "\n");
}

TEST(DefaultsText, LineFeedsAloneMakeOneCommentedLine) {
    loadText("; heading\nMW = 800;\nMH = 600;\n");
    // A line feed alone does not end a line, so the ';' at the start turns the complete text into
    // a comment and no entry is left.
    EXPECT_EQ(defaultsCount(), 0);
    std::string messages = reported([] { EXPECT_EQ(getInt("MW"), 0); });
    EXPECT_NE(messages.find(kMissing), std::string::npos);
}

TEST(DefaultsText, EntriesBeyondAHundredAreDropped) {
    std::string text;
    // K0 to K99 fill the table, and the five entries after them are not stored.
    for (int i = 0; i < 105; ++i) text += "K" + std::to_string(i) + " = " + std::to_string(i) + ";\r\n";
    loadText(text);
    EXPECT_EQ(defaultsCount(), kMaxDefaults);
    EXPECT_EQ(getInt("K99"), 99);
    std::string messages = reported([] { lookup("K100"); });
    EXPECT_NE(messages.find(kMissing), std::string::npos);
}

TEST(DefaultsText, EmbeddedTextGivesTheShippedDefaults) {
    std::string messages = reported([] {
        loadDefaultsText();
        Settings s;
        // Both are set to true beforehand, so an applyDefaults that cleared them would be noticed.
        s.ShowFlame = true;  // fields without a defaults key are left alone
        s.VSync = true;
        applyDefaults(s);
        testing_support::expectShippedDefaults(s);
        EXPECT_TRUE(s.ShowFlame);
        EXPECT_TRUE(s.VSync);
        EXPECT_STREQ(lookup("main_web_site_url"), "");  // no address of our own: no Visit button
    });
    EXPECT_EQ(messages, "");
    // Has to be changed together with the embedded text when an entry is added or removed.
    EXPECT_EQ(defaultsCount(), 24);
}

TEST(DefaultsText, MissingKeysKeepTheShippedValuesAndNegativeCountsBecomeZero) {
    // Gamma is the entry less 50, here -30, and the width is -5. Both fields are unsigned, so
    // negative results have to become 0 before they are assigned.
    loadText("GammControl = 20;\r\nMW = -5;\r\n");
    Settings s;
    std::string messages = reported([&] { applyDefaults(s); });
    EXPECT_EQ(s.Gamma, 0u);  // 20 - 50 would wrap round
    EXPECT_EQ(s.Width, 0u);
    EXPECT_EQ(s.Height, 600u);
    EXPECT_EQ(s.Volume, 75u);
    EXPECT_TRUE(s.EnableMusic);
    EXPECT_NE(messages.find(std::string("mh: ") + kMissing), std::string::npos);
}

}  // namespace
}  // namespace vantor

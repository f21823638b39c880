/*
 * Pins down how MemoryFile reads lines and blocks from memory and when it reports its end. The end
 * behaves as in C's stdio: reaching the last byte is not enough, a read has to ask for more. The
 * position moves by the count asked for, even past the size. The resource tests cover opening,
 * closing and a missing id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/EmbeddedResources.h"
#include "assets/MemoryFile.h"

namespace vantor {
namespace {

// Makes a fixed number of calls and does not stop at the end, so that reads past it are checked
// too. The buffer starts full of 'x', so bytes that ReadLine failed to write would show in the
// result.
std::vector<std::string> readLines(const std::string& text, int calls, size_t capacity = 128) {
    MemoryFile file;
    file.OpenBytes(reinterpret_cast<const unsigned char*>(text.data()), static_cast<uint32_t>(text.size()));
    std::vector<std::string> lines;
    std::vector<char> buffer(capacity, 'x');
    for (int i = 0; i < calls; ++i) {
        file.ReadLine(buffer.data(), buffer.size());
        lines.emplace_back(buffer.data());
    }
    return lines;
}

// The number of expected lines is also the number of calls; the empty strings at the end of a case
// stand for reads after the text has run out.
struct LineCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

TEST(MemoryFileReadLine, FollowsTheLineRules) {
    const LineCase cases[] = {
        {"last line without a line end", "abc\r\ndef", {"abc", "def", "", ""}},
        {"leading spaces dropped", "   word\n", {"word", ""}},
        {"leading tab kept", "\tword\n", {"\tword", ""}},
        {"CR inside a line dropped", "ab\rcd\n", {"abcd", ""}},
        {"trailing spaces kept", "word  \r\n", {"word  ", ""}},
        {"blank line", "\r\nnext", {"", "next", ""}},
        {"empty buffer", "", {"", "", ""}},
        {"only spaces", "   ", {"", ""}},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(readLines(c.text, static_cast<int>(c.lines.size())), c.lines) << c.name;
}

// Both reads give an empty string, so a caller can tell a blank line from the end only by AtEnd.
TEST(MemoryFileReadLine, BlankLineDoesNotPassTheEndAndEmptyBufferDoes) {
    const std::string blank = "\r\n";
    MemoryFile file;
    file.OpenBytes(reinterpret_cast<const unsigned char*>(blank.data()), 2);
    char line[16];
    file.ReadLine(line);
    EXPECT_STREQ(line, "");
    EXPECT_FALSE(file.AtEnd());

    // Opening again replaces the previous contents on the same object.
    file.OpenBytes(nullptr, 0);
    file.ReadLine(line);
    EXPECT_TRUE(file.AtEnd());
}

TEST(MemoryFileReadLine, LongLineIsCutToTheBufferAndTheRestConsumed) {
    // Five bytes hold "abcd" and the terminator; "efgh" is dropped and does not turn up as the
    // next line.
    EXPECT_EQ(readLines("abcdefgh\nnext", 2, 5), (std::vector<std::string>{"abcd", "next"}));
}

TEST(MemoryFileRead, AtEndOnlyAfterReadingPastTheLastByte) {
    const unsigned char bytes[] = {1, 2, 3, 4};
    MemoryFile file;
    file.OpenBytes(bytes, 4);
    unsigned char out[8] = {};
    file.Read(out, 4);
    EXPECT_FALSE(file.AtEnd());
    EXPECT_EQ(out[3], 4);

    // Asking for nothing at the end does not count as reading past it.
    file.Read(out, 0);
    EXPECT_FALSE(file.AtEnd());
    file.Read(out, 1);
    EXPECT_TRUE(file.AtEnd());
    // The failed read still moved the position from 4 to 5.
    EXPECT_EQ(file.position(), 5u);

    out[0] = 99;
    file.ReadUnlessAtEnd(out, 2);
    EXPECT_EQ(out[0], 99);
    EXPECT_EQ(file.position(), 5u);
}

TEST(MemoryFileRead, ShortReadCopiesWhatRemainsAndAdvancesByTheCount) {
    const unsigned char bytes[] = {7, 8, 9};
    MemoryFile file;
    file.OpenBytes(bytes, 3);
    file.Seek(1, 0);
    unsigned char out[4] = {0, 0, 0, 0};
    file.Read(out, 4);
    EXPECT_EQ(out[0], 8);
    EXPECT_EQ(out[1], 9);
    EXPECT_EQ(out[2], 0);
    // Started at 1 and asked for 4, so the position is 5 although only two bytes were copied. The
    // seek back by 3 counts from there, not from the size.
    EXPECT_EQ(file.position(), 5u);
    file.Seek(-3, 1);
    EXPECT_EQ(file.position(), 2u);
}

TEST(MemoryFileResource, CloseLeavesResourceMemoryAlone) {
    MemoryFile first;
    ASSERT_TRUE(first.OpenResource(kResDefaultsText));
    ASSERT_GT(first.size(), 0u);
    // Copied before Close, after which data() is null.
    const std::string before(reinterpret_cast<const char*>(first.data()), first.size());
    first.Close();
    EXPECT_EQ(first.data(), nullptr);
    EXPECT_EQ(first.size(), 0u);

    MemoryFile second;
    second.OpenResource(kResDefaultsText);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(second.data()), second.size()), before);
}

TEST(MemoryFileResource, MissingResourceIsEmptyButTrue) {
    MemoryFile file;
    // A true result does not prove the resource exists; the size has to be checked.
    EXPECT_TRUE(file.OpenResource(60000));
    EXPECT_EQ(file.size(), 0u);
}

}  // namespace
}  // namespace vantor

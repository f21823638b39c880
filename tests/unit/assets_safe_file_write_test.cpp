// Files written for an author: whole, in the mode of the file replaced (the umask's for a new one), and
// a file the process did not make is kept as NAME.bak first; what is not a regular file is never
// replaced, and the process rewrites its own files without more copies.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>

#include "ScratchFolder.h"
#include "assets/SafeFileWrite.h"

namespace vantor {
namespace {

unsigned modeOf(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(SafeFileWrite, KeepsTheAuthorsFileAndItsModeAndRewritesItsOwn) {
    test::ScratchFolder scratch;
    const mode_t umaskBefore = umask(022);
    const std::string mine = scratch / "flight.txt";
    scratch.write("flight.txt", "hand-written");
    chmod(mine.c_str(), 0640);

    SafeWrite first;
    ASSERT_TRUE(writeFileSafely(mine, "captured 1", &first)) << first.error;
    EXPECT_EQ(first.keptAs, mine + ".bak");
    EXPECT_EQ(scratch.read("flight.txt.bak"), "hand-written");
    EXPECT_EQ(scratch.read("flight.txt"), "captured 1");
    EXPECT_EQ(modeOf(mine), 0640u) << "the mode of the file it replaced";
    EXPECT_EQ(modeOf(mine + ".bak"), 0640u);

    SafeWrite again;
    ASSERT_TRUE(writeFileSafely(mine, "captured 2", &again)) << again.error;
    EXPECT_TRUE(again.keptAs.empty()) << "its own file is rewritten without a copy";
    EXPECT_EQ(scratch.read("flight.txt"), "captured 2");
    EXPECT_EQ(scratch.read("flight.txt.bak"), "hand-written");

    // A file of another session's, with its .bak taken already: the next free name.
    const std::string other = scratch / "c0.txt";
    scratch.write("c0.txt", "old");
    scratch.write("c0.txt.bak", "older");
    SafeWrite numbered;
    ASSERT_TRUE(writeFileSafely(other, "new", &numbered)) << numbered.error;
    EXPECT_EQ(numbered.keptAs, other + ".bak.2");
    EXPECT_EQ(scratch.read("c0.txt.bak"), "older");
    EXPECT_EQ(scratch.read("c0.txt.bak.2"), "old");

    SafeWrite fresh;
    ASSERT_TRUE(writeFileSafely(scratch / "new/made.txt", "x", &fresh)) << fresh.error;
    EXPECT_TRUE(fresh.keptAs.empty());
    EXPECT_EQ(modeOf(scratch / "new/made.txt"), 0644u) << "a new file as the umask has it";
    umask(umaskBefore);
}

TEST(SafeFileWrite, NeverReplacesWhatIsNotARegularFile) {
    test::ScratchFolder scratch;
    std::filesystem::create_directories(scratch / "folder/inside");
    const std::string fifo = scratch / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    for (const std::string& path : {scratch / "folder", fifo, std::string()}) {
        SafeWrite result;
        EXPECT_FALSE(writeFileSafely(path, "bytes", &result)) << path;
        EXPECT_FALSE(result.error.empty());
    }
    EXPECT_TRUE(std::filesystem::is_directory(scratch / "folder/inside"));
    EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
    EXPECT_FALSE(std::filesystem::exists(scratch / "folder.bak"));
}

}  // namespace
}  // namespace vantor

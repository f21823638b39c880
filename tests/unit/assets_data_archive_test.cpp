/*
 * Follows archive data from a list of entries or a folder tree, through the packed RAR bytes, to
 * members opened by path. Some tests read straight from a buffer with readArchiveMember; others
 * put their archive in place of the embedded resource and go through MemoryFile. libarchive serves
 * as a second, independent reader of what the packer wrote. The resource override is shared by the
 * whole process, so a test that sets it has to put the earlier bytes back before its own buffer
 * goes away.
 */
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "assets/ArchiveFile.h"
#include "assets/ArchivePacker.h"
#include "assets/Crc32.h"
#include "assets/DataArchive.h"
#include "assets/EmbeddedResources.h"
#include "assets/MemoryFile.h"
#include "assets/RarWriter.h"

namespace vantor {
namespace {

using test::bytesOf;

// Uses EXPECT and not ASSERT because a function that returns a value cannot hold a fatal gtest
// assertion; after a failure the test goes on with whatever is in archive.
std::vector<unsigned char> archiveOf(const std::vector<RarEntry>& entries) {
    std::vector<unsigned char> archive;
    std::string error;
    EXPECT_TRUE(writeRarArchive(entries, &archive, &error)) << error;
    return archive;
}

RarEntry file(const std::string& path, const std::string& bytes) { return {path, false, bytesOf(bytes)}; }
RarEntry folder(const std::string& path) { return {path, true, {}}; }

// The order matters to the tests: A.txt has to come before a.TXT for the first-match rule, and
// worlds.txt has members after it, so that the truncation test can cut behind it.
const std::vector<RarEntry>& sampleEntries() {
    static const std::vector<RarEntry> entries = {
        folder("textures"),
        file("textures\\void.JPG", "not really a jpeg"),
        file("worlds.txt", "world demo\r\nend\r\nWORLD_END"),
        file("empty.txt", ""),
        file("A.txt", "first"),
        file("a.TXT", "second, same path but for case"),
    };
    return entries;
}

// Puts an archive in place of the embedded one for one test.
class ArchiveInPlace {
public:
    // saved_ is filled in the initialiser list, before the body sets the override, so it holds the
    // bytes that were in place earlier. Declare the object after its archive vector: locals are
    // destroyed in reverse order, so the override is undone before the buffer is freed.
    explicit ArchiveInPlace(const std::vector<unsigned char>& archive) : saved_(findResource(kCustomData, kResDataArchive)) {
        overrideResource(kCustomData, kResDataArchive, archive.data(), archive.size());
    }
    ~ArchiveInPlace() { overrideResource(kCustomData, kResDataArchive, saved_.data, saved_.size); }

private:
    ResourceBytes saved_;
};

// Returns the member's bytes as text and reports success through opened, since an empty member and
// a failed open both give an empty string.
std::string memberText(const char* path, bool* opened) {
    MemoryFile member;
    *opened = member.OpenMember(path);
    return std::string(reinterpret_cast<const char*>(member.data()), member.size());
}

TEST(DataArchiveOpenMember, FindsMembersWithoutRegardToCaseOrSeparator) {
    // Each archive gets its own buffer: the index is kept by address and size.
    std::vector<unsigned char> archive = archiveOf(sampleEntries());
    ArchiveInPlace inPlace(archive);
    struct Case {
        const char* path;
        bool opens;
        const char* text;
    } cases[] = {
        {"textures/VOID.jpg", true, "not really a jpeg"},
        {"TEXTURES\\void.jpg", true, "not really a jpeg"},
        {"worlds.txt", true, "world demo\r\nend\r\nWORLD_END"},
        {"empty.txt", true, ""},
        {"a.txt", true, "first"},  // the first of two members that differ only in case
        {"textures", false, ""},   // a folder entry is never a member
        {"textures\\", false, ""},
        {"missing.txt", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        bool opened = false;
        EXPECT_EQ(memberText(c.path, &opened), c.text) << c.path;
        // The flag is checked apart from the text because only it tells empty.txt, which opens
        // with no bytes, from missing.txt, which does not open.
        EXPECT_EQ(opened, c.opens) << c.path;
    }
}

TEST(DataArchiveOpenMember, FailedOpenLeavesTheFileEmpty) {
    std::vector<unsigned char> archive = archiveOf(sampleEntries());
    ArchiveInPlace inPlace(archive);
    MemoryFile member;
    EXPECT_FALSE(member.OpenMember("missing.txt"));
    EXPECT_EQ(member.data(), nullptr);
    EXPECT_EQ(member.size(), 0u);
    // The name asked for stays readable after a failed open, and the Close that follows must be
    // harmless on a file that holds nothing.
    EXPECT_STREQ(member.memberName(), "missing.txt");
    member.Close();
    EXPECT_EQ(member.data(), nullptr);
}

TEST(DataArchiveOpenMember, PathsLongerThan99CharactersFailCleanly) {
    const std::string path99(99, 'p');
    // The two names differ only in their 100th character. If a path cut to 99 characters were
    // looked up, the longer one would wrongly open the first member and give "ok", so having both
    // in the archive exposes that mistake.
    std::vector<unsigned char> archive = archiveOf({file(path99, "ok"), file(path99 + "q", "too long")});
    ArchiveInPlace inPlace(archive);
    bool opened = false;
    EXPECT_EQ(memberText(path99.c_str(), &opened), "ok");
    EXPECT_TRUE(opened);
    const std::string path100 = path99 + "q";
    memberText(path100.c_str(), &opened);
    EXPECT_FALSE(opened);
    MemoryFile member;
    member.OpenMember(path100.c_str());
    // The name that is kept is cut to 99 characters, although the open itself is refused.
    EXPECT_EQ(std::string(member.memberName()), path99);
}

TEST(DataArchiveOpenMember, MemberWhoseBytesDoNotMatchItsCrcFails) {
    std::vector<unsigned char> archive = archiveOf(sampleEntries());
    const std::string stored = "not really a jpeg";
    // The search works because the writer stores member bytes uncompressed. Flipping one bit there
    // turns the leading 'n' (0x6E) into 'N' (0x4E), which leaves the headers intact and breaks
    // only this member's CRC.
    auto at = std::search(archive.begin(), archive.end(), stored.begin(), stored.end());
    ASSERT_NE(at, archive.end());
    *at ^= 0x20;
    // Both outputs start with values that are neither null nor zero, so the checks below prove
    // that a failed read resets them.
    unsigned char* buffer = reinterpret_cast<unsigned char*>(1);
    uint32_t size = 7;
    EXPECT_FALSE(readArchiveMember(archive.data(), archive.size(), "textures\\void.JPG", &buffer, &size));
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(size, 0u);
    // The other members stay readable.
    EXPECT_TRUE(readArchiveMember(archive.data(), archive.size(), "worlds.txt", &buffer, &size));
    // A successful read hands over a buffer that the caller must release with free, not delete.
    free(buffer);
    std::string problem;
    EXPECT_FALSE(checkArchive(archive.data(), archive.size(), &problem));
    EXPECT_NE(problem.find("void.JPG"), std::string::npos) << problem;
}

TEST(DataArchiveOpenMember, NewBytesAtTheSameAddressAreReadAsTheyAre) {
    std::vector<unsigned char> archive = archiveOf({file("x.txt", "aaaa"), file("y.txt", "bbbb")});
    const std::vector<unsigned char> reordered = archiveOf({file("y.txt", "cccc"), file("x.txt", "dddd")});
    // Equal sizes are the premise of this test: with the same address and size, only the bytes can
    // show that the archive has changed.
    ASSERT_EQ(archive.size(), reordered.size());
    auto read = [&](const char* path) {
        unsigned char* buffer = nullptr;
        uint32_t size = 0;
        if (!readArchiveMember(archive.data(), archive.size(), path, &buffer, &size)) return std::string("(failed)");
        std::string text(reinterpret_cast<char*>(buffer), size);
        free(buffer);
        return text;
    };
    EXPECT_EQ(read("x.txt"), "aaaa");
    // Afterwards y.txt with "cccc" lies where x.txt used to be. A lookup that trusted the member
    // positions found by the first read would return "cccc" for x.txt instead of "dddd".
    std::copy(reordered.begin(), reordered.end(), archive.begin());
    EXPECT_EQ(read("x.txt"), "dddd");
    EXPECT_EQ(read("y.txt"), "cccc");
}

TEST(DataArchiveDamage, EveryTruncationAndHeaderFaultIsRefusedWithoutACrash) {
    const std::vector<unsigned char> whole = archiveOf(sampleEntries());
    std::string problem;
    ASSERT_TRUE(checkArchive(whole.data(), whole.size(), &problem)) << problem;
    for (size_t length = 0; length < whole.size(); ++length) {
        std::vector<unsigned char> cut(whole.begin(), whole.begin() + static_cast<long>(length));
        cut.push_back(0);  // a buffer of its own, never empty
        // The length passed is that of the cut, without the extra byte. It runs from 0 to one byte
        // short of the whole, so even losing the final byte must be noticed.
        EXPECT_FALSE(checkArchive(cut.data(), length, &problem)) << length;
        EXPECT_FALSE(problem.empty());
        unsigned char* buffer = nullptr;
        uint32_t size = 0;
        // This must fail even when the cut falls behind worlds.txt and its own bytes are complete:
        // a truncated archive is refused as a whole.
        EXPECT_FALSE(readArchiveMember(cut.data(), length, "worlds.txt", &buffer, &size)) << length;
    }
    std::vector<unsigned char> damaged = whole;
    // The index is 30, which is 10 bytes past the 20 that come before that header.
    damaged[7 + 13 + 10] ^= 1;  // a byte inside the first file header
    EXPECT_FALSE(checkArchive(damaged.data(), damaged.size(), &problem));
    EXPECT_NE(problem.find("header CRC"), std::string::npos) << problem;
    std::vector<ArchiveMember> members;
    EXPECT_FALSE(listArchiveMembers(damaged.data(), damaged.size(), &members, &problem));
}

TEST(DataArchiveList, ListsFilesWithStoredPathsAndSizes) {
    std::vector<unsigned char> archive = archiveOf(sampleEntries());
    std::vector<ArchiveMember> members;
    std::string problem;
    ASSERT_TRUE(listArchiveMembers(archive.data(), archive.size(), &members, &problem)) << problem;
    std::vector<std::string> listed;
    for (const ArchiveMember& m : members) listed.push_back(m.path + "=" + std::to_string(m.size));
    // The folder entry is left out, while both spellings of a.txt are listed even though opening
    // by path reaches only the first. The sizes are byte counts: 26 for worlds.txt is 10 + 2 + 3 +
    // 2 + 9, with each \r\n counting as two.
    EXPECT_EQ(listed, (std::vector<std::string>{"textures\\void.JPG=17", "worlds.txt=26", "empty.txt=0", "A.txt=5",
                                                "a.TXT=30"}));
}

struct LibArchiveEntry {
    std::string path;
    bool directory;
    std::string bytes;
};

std::vector<LibArchiveEntry> readWithLibArchive(const std::vector<unsigned char>& bytes) {
    std::vector<LibArchiveEntry> entries;
    archive* a = archive_read_new();
    archive_read_support_format_rar(a);
    EXPECT_EQ(archive_read_open_memory(a, bytes.data(), bytes.size()), ARCHIVE_OK);
    archive_entry* entry = nullptr;
    // Any status but ARCHIVE_OK ends the loop, errors as well as the end of the archive, so a
    // caller has to compare the entries it gets with those it expects.
    while (archive_read_next_header(a, &entry) == ARCHIVE_OK) {
        // The path is copied into a string here because libarchive owns the entry and reuses it
        // for the next header.
        LibArchiveEntry e{archive_entry_pathname(entry), archive_entry_filetype(entry) == AE_IFDIR, {}};
        std::string data(static_cast<size_t>(archive_entry_size(entry)), '\0');
        if (!data.empty()) {
            EXPECT_EQ(archive_read_data(a, data.data(), data.size()), static_cast<la_ssize_t>(data.size()));
        }
        e.bytes = data;
        entries.push_back(e);
    }
    archive_read_free(a);
    return entries;
}

TEST(ArchivePacker, PackedTreeReadsBackThroughLibArchiveMemberForMember) {
    test::ScratchFolder scratch;
    std::string binary;
    // The multiplier is odd, so the low byte runs through all 256 values, zero included, and 70000
    // bytes are more than a 16-bit length can hold.
    for (int i = 0; i < 70000; ++i) binary += static_cast<char>((i * 7919) & 0xFF);
    scratch.write("tree/meshes/cube.dat", binary);
    scratch.write("tree/worlds.txt", "world a\r\nWORLD_END");
    scratch.write("tree/worlds/green/scenes/1.txt", "scene");
    scratch.write("tree/empty.txt", "");
    scratch.write("tree/.hidden", "never packed");
    scratch.write("gen/meshes/sphere.dat", "from a generator's folder");

    std::vector<RarEntry> entries;
    std::string error;
    // The two trees are merged into one list: both have a meshes folder, which must appear once,
    // with the files of both under it.
    ASSERT_TRUE(collectArchiveEntries({scratch / "tree", scratch / "gen"}, &entries, &error)) << error;
    const std::vector<unsigned char> archive = archiveOf(entries);

    const std::vector<LibArchiveEntry> read = readWithLibArchive(archive);
    std::vector<std::string> paths;
    // The suffix brings the entry type into the comparison. In the expected order a folder comes
    // before its contents, and worlds.txt falls between worlds and worlds/green because '.' sorts
    // before either separator.
    for (const LibArchiveEntry& e : read) paths.push_back(e.path + (e.directory ? " (folder)" : ""));
    // libarchive gives '/' for the stored '\'.
    EXPECT_EQ(paths, (std::vector<std::string>{"empty.txt", "meshes (folder)", "meshes/cube.dat", "meshes/sphere.dat",
                                               "worlds (folder)", "worlds.txt", "worlds/green (folder)",
                                               "worlds/green/scenes (folder)", "worlds/green/scenes/1.txt"}));
    for (const LibArchiveEntry& e : read) {
        if (e.directory) continue;
        // Our reader, through its index, hands back what libarchive's own scan does.
        unsigned char* buffer = nullptr;
        uint32_t size = 0;
        ASSERT_TRUE(readArchiveMember(archive.data(), archive.size(), e.path.c_str(), &buffer, &size)) << e.path;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), size), e.bytes) << e.path;
        free(buffer);
    }
    // Entry 2 is meshes/cube.dat. The loop above shows only that the two readers agree; this ties
    // the result to the bytes that were packed.
    EXPECT_EQ(read[2].bytes, binary);
}

TEST(ArchivePacker, SameTreeGivesTheSameBytesWhateverTheFileTimes) {
    test::ScratchFolder scratch;
    scratch.write("tree/b.txt", "b");
    scratch.write("tree/a/c.txt", "c");
    std::string error;
    // The output goes beside the tree and not into it, so the second run does not pick up the
    // first archive as input.
    ASSERT_TRUE(packArchive({scratch / "tree"}, scratch / "one.rar", &error)) << error;
    std::filesystem::last_write_time(scratch / "tree/b.txt", std::filesystem::file_time_type::clock::now() -
                                                                 std::chrono::hours(1000));
    ASSERT_TRUE(packArchive({scratch / "tree"}, scratch / "two.rar", &error)) << error;
    EXPECT_EQ(scratch.read("one.rar"), scratch.read("two.rar"));
}

TEST(ArchivePacker, RefusesWhatTheShowCouldNotOpen) {
    test::ScratchFolder scratch;
    scratch.write("one/x.txt", "1");
    scratch.write("two/x.txt", "2");
    scratch.write("long/" + std::string(100, 'n'), "");
    std::vector<RarEntry> entries;
    std::string error;
    // The same member path in two source folders is an error and not a silent choice of one of
    // them, and the message has to name the path.
    EXPECT_FALSE(collectArchiveEntries({scratch / "one", scratch / "two"}, &entries, &error));
    EXPECT_NE(error.find("x.txt"), std::string::npos) << error;
    // The file name has 100 characters, one more than the 99 with which MemoryFile can open a
    // member.
    EXPECT_FALSE(collectArchiveEntries({scratch / "long"}, &entries, &error));
    EXPECT_NE(error.find("99"), std::string::npos) << error;
    EXPECT_FALSE(collectArchiveEntries({scratch / "absent"}, &entries, &error));
}

TEST(ArchiveFile, BadFilesAreReportedInOneLineAndReplaceNothing) {
    test::ScratchFolder scratch;
    std::vector<unsigned char> good = archiveOf(sampleEntries());
    scratch.write("good.rar", std::string(good.begin(), good.end()));
    scratch.write("cut.rar", std::string(good.begin(), good.begin() + 40));
    scratch.write("text.rar", "just text");
    const ResourceBytes before = findResource(kCustomData, kResDataArchive);
    for (const char* name : {"missing.rar", "cut.rar", "text.rar"}) {
        std::string problem;
        EXPECT_FALSE(useArchiveFile((scratch / name).c_str(), &problem)) << name;
        EXPECT_NE(problem.find(name), std::string::npos) << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
        // The data pointer must be unchanged, which shows that the archive in place before the
        // failed call is still the one in use.
        EXPECT_EQ(findResource(kCustomData, kResDataArchive).data, before.data);
    }
    std::string problem;
    ASSERT_TRUE(useArchiveFile((scratch / "good.rar").c_str(), &problem)) << problem;
    bool opened = false;
    EXPECT_EQ(memberText("WORLDS.TXT", &opened), "world demo\r\nend\r\nWORLD_END");
    // useArchiveFile leaves the new archive in place, so the earlier one is put back by hand for
    // the tests that run later in this process.
    overrideResource(kCustomData, kResDataArchive, before.data, before.size);
}

TEST(EmbeddedArchive, HoldsTheDataSetWithItsCatalogues) {
    const ResourceBytes archive = findResource(kCustomData, kResDataArchive);
    // Fatal, because the lines below use the data pointer and size of the resource.
    ASSERT_TRUE(archive.found);
    std::string problem;
    EXPECT_TRUE(checkArchive(archive.data, archive.size, &problem)) << problem;
    for (const char* path : {"env.txt", "worlds.txt", "dynamic.txt"}) {
        MemoryFile member;
        EXPECT_TRUE(member.OpenMember(path)) << path;
        EXPECT_GT(member.size(), 0u) << path;
    }
}

}  // namespace
}  // namespace vantor

// Loose files in place of the archive: member paths resolve without regard to case, with either slash,
// by the archive's own rules; files edited on disk are read again.
#include <gtest/gtest.h>

#include <thread>

#include "SceneTestSupport.h"
#include "ScratchFolder.h"
#include "TestArchive.h"
#include "assets/ArchivePacker.h"
#include "assets/DataFileSource.h"
#include "authoring/FolderDataFiles.h"
#include "scene/WorldCatalogue.h"

namespace vantor {
namespace {

// Reads from the fixture folder on disk. A path must match a file apart from case and kind of
// slash; the name of a folder, worlds\green, is refused just like a missing file.
TEST(FolderDataFiles, ResolvesMemberPathsLikeTheArchive) {
    FolderDataFiles folder(std::string(VANTOR_FIXTURES) + "/scene/show");
    struct Case {
        const char* path;
        bool found;
    };
    const Case cases[] = {
        {"worlds\\green\\green1plt\\world.txt", true},
        {"WORLDS\\Green\\GREEN1PLT\\World.TXT", true},
        {"worlds/galaxy/scenes/scene3.txt", true},
        {"worlds\\green\\nothing.txt", false},
        {"worlds\\green", false},
        {"", false},
    };
    for (const Case& c : cases) {
        MemoryFile file;
        EXPECT_EQ(folder.open(file, c.path), c.found) << c.path;
        // Ties the size to the result in both directions: a member that is found has bytes, and a
        // refused path leaves the file empty.
        EXPECT_EQ(file.size() > 0, c.found) << c.path;
    }
}

// One table of paths, asked of a folder and of the archive packed from that folder: both find the same
// members with the same bytes, and refuse the same paths.
TEST(FolderDataFiles, FindsWhatTheArchivePackedFromItFinds) {
    test::ScratchFolder scratch;
    scratch.write("env.txt", "catalogue");
    scratch.write("textures/void.JPG", "picture");
    scratch.write("worlds/Green/World.TXT", "objects");
    std::vector<RarEntry> entries;
    std::string error;
    ASSERT_TRUE(collectArchiveEntries({scratch.path().string()}, &entries, &error)) << error;
    // From here to the end of the test OpenMember reads the packed copy, while folder reads the
    // files on disk, so each row puts one question to both.
    testing::ArchiveOverride archive(entries);
    ASSERT_TRUE(archive.ok());
    FolderDataFiles folder(scratch.path().string());

    const struct {
        const char* path;
        const char* bytes;  // nullptr: not found
    } cases[] = {
        {"env.txt", "catalogue"},
        {"ENV.TXT", "catalogue"},
        {"textures\\void.jpg", "picture"},
        {"textures/VOID.jpg", "picture"},
        {"worlds\\green\\world.txt", "objects"},
        {"Worlds/GREEN\\world.Txt", "objects"},
        {"worlds\\green", nullptr},
        {"worlds\\green\\", nullptr},
        {"worlds\\\\green\\world.txt", nullptr},
        {"\\env.txt", nullptr},
        {"/env.txt", nullptr},
        {".\\env.txt", nullptr},
        {"worlds\\green\\..\\..\\env.txt", nullptr},
        {"worlds\\green\\world.txt.bak", nullptr},
        {"nothing.txt", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        MemoryFile fromArchive, fromFolder;
        const bool inArchive = fromArchive.OpenMember(c.path);
        const bool inFolder = folder.open(fromFolder, c.path);
        EXPECT_EQ(inArchive, c.bytes != nullptr) << "archive: " << c.path;
        EXPECT_EQ(inFolder, c.bytes != nullptr) << "folder: " << c.path;
        // A null bytes pointer marks a refused path; it has to be skipped here because the
        // comparisons below read it as a string.
        if (c.bytes == nullptr) continue;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(fromArchive.data()), fromArchive.size()), c.bytes) << c.path;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(fromFolder.data()), fromFolder.size()), c.bytes) << c.path;
    }
}

std::string bytesOf(const MemoryFile& file) { return std::string(reinterpret_cast<const char*>(file.data()), file.size()); }

// Edits come in through a reload only, which is kept or dropped whole.
TEST(FolderDataFiles, EditsComeInThroughAReloadThatIsKeptOrDropped) {
    test::ScratchFolder scratch;
    scratch.write("scene.txt", "first");
    FolderDataFiles folder(scratch.path().string());
    MemoryFile held, other;
    // held stays open through the reloads that follow, so that the end of the test can check that
    // its bytes did not change under it.
    ASSERT_TRUE(folder.open(held, "SCENE.TXT"));
    EXPECT_FALSE(folder.changedOnDisk());
    // Asking for new.txt before it exists makes it a known miss, which the later reload has to
    // look up again.
    EXPECT_FALSE(folder.open(other, "new.txt"));

    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a later modification time
    scratch.write("scene.txt", "half");
    scratch.write("new.txt", "new");
    EXPECT_TRUE(folder.changedOnDisk());
    ASSERT_TRUE(folder.open(other, "scene.txt"));
    EXPECT_EQ(bytesOf(other), "first") << "the show plays what it loaded until a reload";

    // From here until keepReload or dropReload, open gives the files as they now are on disk.
    folder.startReload();
    ASSERT_TRUE(folder.open(other, "scene.txt"));
    EXPECT_EQ(bytesOf(other), "half");
    EXPECT_TRUE(folder.open(other, "new.txt")) << "a reload looks again for missing files";
    EXPECT_FALSE(folder.changedOnDisk());
    // Goes back to the bytes from before startReload, yet the edit is not reported again;
    // otherwise a caller that polls changedOnDisk would keep retrying the same broken file.
    folder.dropReload();
    ASSERT_TRUE(folder.open(other, "scene.txt"));
    EXPECT_EQ(bytesOf(other), "first") << "a dropped reload leaves the last good bytes";
    EXPECT_FALSE(folder.changedOnDisk()) << "the dropped edit counts as seen";

    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    scratch.write("scene.txt", "whole, at last");
    EXPECT_TRUE(folder.changedOnDisk()) << "the finished write is a change of its own";
    folder.startReload();
    ASSERT_TRUE(folder.open(other, "scene.txt"));
    // Makes the bytes read during the reload the current ones, so the next open gives them without
    // another reload.
    folder.keepReload();
    ASSERT_TRUE(folder.open(other, "scene.txt"));
    EXPECT_EQ(bytesOf(other), "whole, at last");
    EXPECT_EQ(bytesOf(held), "first") << "bytes handed out earlier stay valid";

    // Deleting a file that was loaded counts as a change, and opening it during the reload fails
    // instead of falling back to the earlier bytes.
    std::filesystem::remove(scratch.path() / "scene.txt");
    EXPECT_TRUE(folder.changedOnDisk());
    folder.startReload();
    EXPECT_FALSE(folder.open(other, "scene.txt"));
    folder.dropReload();
    EXPECT_FALSE(folder.changedOnDisk()) << "a file gone counts as seen";
}

TEST(FolderDataFiles, TheSmallShowLoadsWithoutFaults) {
    FolderDataFiles folder(std::string(VANTOR_FIXTURES) + "/scene/show");
    // The loaders below take only member names and find their files through this process-wide
    // source, so it must be set before the first load.
    DataFileSource* previous = setDataFileSource(&folder);
    test::FaultCollector faults;
    CheckingAssetService assets;
    test::ProgressCounter progress;
    ObjectFileLoader loader(assets, kObjectBlockTypes, kObjectBlockTypeCount, &progress);
    EnvironmentCatalogue environments;
    WorldCatalogue worlds;
    ObjectRegistry dynamicObjects;
    // The environments come first because LoadWorlds is given the filled catalogue.
    LoadEnvironments(environments, "env.txt", loader);
    LoadWorlds(worlds, environments, "worlds.txt", loader);
    loader.LoadObjectFile(dynamicObjects, "dynamic.txt");
    // Put back as soon as loading ends, because folder is a local and must not remain the source
    // after the test returns.
    setDataFileSource(previous);
    // Blocks and geometry lines: 2 first-pass twice, 1 post-pass, 1 per galaxy world, 3 in the planet
    // world, 5 in the dynamic file.
    EXPECT_EQ(progress.count, 2 * 2 + 1 + 3 * 1 + 3 + 5);
    // The three galaxy worlds and the planet world counted above make four; the progress total is
    // 4 + 1 + 3 + 3 + 5 = 16.
    EXPECT_EQ(worlds.size(), 4u);
    EXPECT_EQ(dynamicObjects.size(), 4u);
    EXPECT_TRUE(faults.faults.empty()) << faults.all();
}

}  // namespace
}  // namespace vantor

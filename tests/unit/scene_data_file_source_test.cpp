// Loose files in place of the archive: member paths resolve without regard to case, with either slash.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "scene/DataFileSource.h"
#include "scene/WorldCatalogue.h"

namespace vantor {
namespace {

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
        EXPECT_EQ(file.size() > 0, c.found) << c.path;
    }
}

TEST(FolderDataFiles, TheSmallShowLoadsWithoutFaults) {
    FolderDataFiles folder(std::string(VANTOR_FIXTURES) + "/scene/show");
    DataFileSource* previous = setDataFileSource(&folder);
    test::FaultCollector faults;
    CheckingAssetService assets;
    test::ProgressCounter progress;
    ObjectFileLoader loader(assets, kObjectBlockTypes, kObjectBlockTypeCount, &progress);
    EnvironmentCatalogue environments;
    WorldCatalogue worlds;
    ObjectRegistry dynamicObjects;
    LoadEnvironments(environments, "env.txt", loader);
    LoadWorlds(worlds, environments, "worlds.txt", loader);
    loader.LoadObjectFile(dynamicObjects, "dynamic.txt");
    setDataFileSource(previous);
    // Blocks and geometry lines: 2 first-pass twice, 1 post-pass, 1 per galaxy world, 3 in the planet
    // world, 5 in the dynamic file.
    EXPECT_EQ(progress.count, 2 * 2 + 1 + 3 * 1 + 3 + 5);
    EXPECT_EQ(worlds.size(), 4u);
    EXPECT_EQ(dynamicObjects.size(), 4u);
    EXPECT_TRUE(faults.faults.empty()) << faults.all();
}

}  // namespace
}  // namespace vantor

// The environment and world catalogues: block reading, links, look-ups and damaged catalogues.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "scene/WorldCatalogue.h"

namespace vantor {
namespace {

// Holds the object files that the catalogue texts refer to: a.txt yields two objects, b.txt and
// w.txt one each. The sizes expected below follow from these texts, so a block added here changes
// them.
struct CatalogueBench : test::LoaderBench {
    EnvironmentCatalogue environments;
    WorldCatalogue worlds;

    CatalogueBench() {
        data.add("a.txt", "sphere\r\nbegin a1\r\nend\r\nsphere\r\nbegin a2\r\nend\r\nENDWORLD");
        data.add("b.txt", "sphere\r\nbegin b1\r\nend\r\nENDWORLD");
        data.add("w.txt", "mesh\r\nbegin ship\r\nend\r\nENDWORLD");
    }
    // Environments load first because LoadWorlds looks up each world's env line in that catalogue.
    // In the other order the names would not be found and the worlds would stay unlinked.
    void loadAll(const char* env, const char* worldText) {
        data.add("env.txt", env);
        data.add("worlds.txt", worldText);
        LoadEnvironments(environments, "env.txt", loader);
        LoadWorlds(worlds, environments, "worlds.txt", loader);
    }
};

TEST(WorldCatalogue, ReadsBlocksAndLinksWorldsToTheirEnvironment) {
    CatalogueBench bench;
    // The texts also carry what the reader has to skip: blank lines, headings, a commented-out env
    // line, and in the worlds text an env line ahead of the first world block. None of it may add
    // an entry or a fault.
    bench.loadAll(
        "Environments\r\n\r\n//env old\r\nenv green\r\nfirstpass a.txt\r\nfirstpass b.txt\r\npostpass b.txt\r\nend\r\n"
        "env nineteen_characters\r\nend\r\nENV_END",
        "env green\r\nworld one\r\nenv green\r\nobjects w.txt\r\nscenedir first\\\r\nscenedir second\\\r\nend\r\n"
        "\r\n// heading\r\nworld twenty_one_characters\r\nenv green\r\nscenedir x\\\r\nend\r\nWORLD_END");
    ASSERT_EQ(bench.environments.size(), 2u);
    Environment& green = *bench.environments[0];
    // Two objects from a.txt and one from b.txt, kept in file order, so b1 lands at index 2.
    ASSERT_EQ(green.firstPass.size(), 3u);
    EXPECT_STREQ(green.firstPass[0]->name, "a1");
    EXPECT_STREQ(green.firstPass[2]->name, "b1") << "the second firstpass file is appended after the first";
    EXPECT_EQ(green.postPass.size(), 1u);
    EXPECT_STREQ(bench.environments[1]->name, "nineteen_characters");
    ASSERT_EQ(bench.worlds.size(), 2u);
    World& one = *bench.worlds[0];
    EXPECT_STREQ(one.sceneDirectory, "second\\") << "a repeated scenedir keeps the last";
    EXPECT_EQ(one.objects.size(), 1u);
    // Comparing addresses shows that a world points at the environment's own list and holds no
    // copy. The environments therefore have to outlive the worlds linked to them.
    EXPECT_EQ(one.firstPassLink, &green.firstPass);
    EXPECT_EQ(bench.worlds[1]->firstPassLink, &green.firstPass) << "two worlds share one environment's lists";
    EXPECT_STREQ(bench.worlds[1]->name, "twenty_one_characters");
    EXPECT_TRUE(one.playable());
    EXPECT_TRUE(bench.faults.faults.empty()) << bench.faults.all();
}

TEST(WorldCatalogue, LookupsAreExactAndTakeTheFirst) {
    CatalogueBench bench;
    bench.loadAll("env e\r\nend\r\nenv e\r\nend\r\nENV_END",
                  "world Red\r\nenv e\r\nscenedir r\\\r\nend\r\nworld Red\r\nenv e\r\nscenedir s\\\r\nend\r\nWORLD_END");
    // Both blocks carry the same name, so only the address tells which one the look-up returned.
    EXPECT_EQ(FindEnvironment(bench.environments, "e"), bench.environments[0].get());
    EXPECT_EQ(FindWorld(bench.worlds, "Red"), bench.worlds[0].get());
    EXPECT_EQ(FindWorld(bench.worlds, "red"), nullptr);
    EXPECT_EQ(FindWorld(WorldCatalogue(), "Red"), nullptr);
}

TEST(WorldCatalogue, DamagedCataloguesAreReportedAndNeverHang) {
    struct Case {
        const char* label;
        const char* env;
        const char* worlds;
        const char* fault;
        const char* path;
        int line;
    };
    // Lines count from 1. "env e", "end" and the line end after them leave an empty third line, so
    // the missing ENV_END is reported at 3, while a text cut off without a line end is reported at
    // its last line, 2. The missing scene directory shows only when the block closes, hence the
    // line of its "end".
    const Case cases[] = {
        {"no ENV_END", "env e\r\nend\r\n", "WORLD_END", "without \"ENV_END\"", "env.txt", 3},
        {"env block cut", "env e\r\nfirstpass a.txt", "WORLD_END", "without \"end\"", "env.txt", 2},
        {"no WORLD_END", "ENV_END", "world w\r\nend", "without \"WORLD_END\"", "worlds.txt", 2},
        {"unknown environment", "ENV_END", "world w\r\nenv blue\r\nscenedir s\\\r\nend\r\nWORLD_END", "\"blue\" is not",
         "worlds.txt", 2},
        {"no scene directory", "env e\r\nend\r\nENV_END", "world w\r\nenv e\r\nend\r\nWORLD_END", "no scene directory",
         "worlds.txt", 3},
        {"long world name", "ENV_END", "world twenty_two_characters_\r\nend\r\nWORLD_END", "longer than 21",
         "worlds.txt", 1},
        {"missing object file", "env e\r\npostpass gone.txt\r\nend\r\nENV_END", "WORLD_END", "\"gone.txt\": missing",
         "env.txt", 2},
        {"world without value", "ENV_END", "world\r\nend\r\nWORLD_END", "without a value", "worlds.txt", 1},
    };
    for (const Case& c : cases) {
        CatalogueBench bench;
        bench.loadAll(c.env, c.worlds);
        bool found = false;
        // A damaged text may raise further faults, so one fault that matches in path, line and
        // message together is enough.
        for (const test::CollectedFault& f : bench.faults.faults)
            found |= f.path == c.path && f.line == c.line && f.message.find(c.fault) != std::string::npos;
        EXPECT_TRUE(found) << c.label << "\n" << bench.faults.all();
    }
    CatalogueBench missing;
    LoadWorlds(missing.worlds, missing.environments, "nothing.txt", missing.loader);
    EXPECT_TRUE(missing.faults.has("missing file"));
    EXPECT_TRUE(missing.worlds.empty());
}

TEST(WorldCatalogue, AWorldWithoutEnvironmentIsKeptButNotPlayable) {
    CatalogueBench bench;
    bench.loadAll("ENV_END", "world lost\r\nenv nowhere\r\nscenedir s\\\r\nend\r\nWORLD_END");
    ASSERT_EQ(bench.worlds.size(), 1u);
    EXPECT_FALSE(bench.worlds[0]->playable());
    // With no environment linked, firstPass() still has to give a list, an empty one, so a caller
    // can walk it without testing the link first.
    EXPECT_TRUE(bench.worlds[0]->firstPass().empty());
}

}  // namespace
}  // namespace vantor

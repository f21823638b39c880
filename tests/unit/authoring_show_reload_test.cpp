// Reload on save, without a display: the small show played from a folder, its scene edited on disk.
// An edit that loads is taken at the same scene time; one that does not keeps the last good data and
// names its file and line, until an edit loads again; faults the show started with do not count.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <unistd.h>

#include "SceneTestSupport.h"
#include "ScratchFolder.h"
#include "authoring/ShowReload.h"
#include "scene/SceneClock.h"

namespace vantor {
namespace {

constexpr const char* kScene = "worlds/green/green1plt/scenes/plt0.txt";

std::string scene(float endZ, const char* fadeLine = "fout 15 20") {
    char text[600];
    snprintf(text, sizeof text,
             "scene\r\nfback 0 5\r\n%s\r\nKEYFRAMES\r\nkeyframe\r\ntime 0\r\nposition V(0 0 0)\r\nquaternion Q(0 0 0 1)\r\n"
             "end\r\nkeyframe\r\ntime 20\r\nposition V(0 0 %f)\r\nquaternion Q(0 0 0 1)\r\nend\r\nENDKEYS\r\nend",
             fadeLine, endZ);
    return text;
}

struct ReloadBench {
    test::ScratchFolder scratch;
    std::unique_ptr<FolderDataFiles> folder;
    DataFileSource* previous = nullptr;
    CheckingAssetService assets;
    ShowSequence sequence;
    std::unique_ptr<ShowReload> reload;

    ReloadBench() {
        std::filesystem::copy(std::string(VANTOR_FIXTURES) + "/scene/show", scratch.path(),
                              std::filesystem::copy_options::recursive);
        // A fault the show starts with: it stays, and does not stop a reload.
        scratch.write("worlds/green/green1plt/world.txt",
                      scratch.read("worlds/green/green1plt/world.txt") + "\r\nsphere\r\nbegin\r\nradius big\r\nend");
        scratch.write(kScene, scene(-100));
        folder = std::make_unique<FolderDataFiles>(scratch.path().string());
        previous = setDataFileSource(folder.get());
        reload = std::make_unique<ShowReload>(sequence, *folder, assets);
        sequence.loadData(assets);
        EXPECT_TRUE(sequence.enterScene(*FindWorld(sequence.worlds, "green1plt"), "plt0.txt"));
        sceneClock.seconds = 8.0f;
    }
    ~ReloadBench() {
        reload.reset();
        setDataFileSource(previous);
        sceneClock = SceneClock();
    }
    // Saves the scene with a later modification time, and gives the show a poll.
    bool save(const std::string& text) { return saveFile(kScene, text); }
    bool saveFile(const std::string& relative, const std::string& bytes) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        scratch.write(relative, bytes);
        return reload->poll(ShowReload::kPollSeconds);
    }
    float flightEnd() const { return sequence.director.cameraTrack[1].position.z; }
};

TEST(ShowReload, AnEditLoadsAtTheSameTimeAndABrokenOneKeepsTheLastGoodData) {
    ReloadBench bench;
    EXPECT_FALSE(bench.reload->poll(ShowReload::kPollSeconds)) << "nothing changed";

    ASSERT_TRUE(bench.save(scene(-500))) << bench.reload->fault();
    EXPECT_FLOAT_EQ(bench.flightEnd(), -500.0f);
    EXPECT_FLOAT_EQ(sceneClock.seconds, 8.0f) << "the same moment of the scene";
    EXPECT_STREQ(bench.sequence.director.activeWorld->name, "green1plt");
    const World* world = bench.sequence.director.activeWorld;

    // Saved half-written: refused, named by file and line; the show plays on.
    EXPECT_FALSE(bench.save(scene(-900).substr(0, 70)));
    EXPECT_NE(bench.reload->fault().find("worlds\\green\\green1plt\\scenes\\plt0.txt:"), std::string::npos)
        << bench.reload->fault();
    EXPECT_FLOAT_EQ(bench.flightEnd(), -500.0f);
    EXPECT_EQ(bench.sequence.director.activeWorld, world);

    // A broken line, saved twice: refused both times.
    const std::string broken = scene(-900, "fout 15 x");
    EXPECT_FALSE(bench.save(broken));
    EXPECT_EQ(bench.reload->fault(), "worlds\\green\\green1plt\\scenes\\plt0.txt:3: value does not scan: \"fout 15 x\"");
    EXPECT_FALSE(bench.save(broken));
    EXPECT_FALSE(bench.reload->fault().empty());
    AuthorLines lines;
    bench.reload->fillLines(lines);
    ASSERT_EQ(lines.count, 1);
    EXPECT_TRUE(lines.fault[0]);

    // Mended: taken, the fault gone; a flight that now ends before the old moment starts again.
    sceneClock.seconds = 30.0f;
    ASSERT_TRUE(bench.save(scene(-900))) << bench.reload->fault();
    EXPECT_FLOAT_EQ(bench.flightEnd(), -900.0f);
    EXPECT_TRUE(bench.reload->fault().empty());
    EXPECT_FLOAT_EQ(sceneClock.seconds, 0.0f);
}

// The process's resident memory, as the kernel counts it.
size_t residentBytes() {
    FILE* statm = fopen("/proc/self/statm", "r");
    unsigned long pages = 0, resident = 0;
    if (statm != nullptr) {
        if (fscanf(statm, "%lu %lu", &pages, &resident) != 2) resident = 0;
        fclose(statm);
    }
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// A picture that does not decode, saved again and again, spoils each reload, whose files are then given
// back; one far too large is refused by its size without being read.
TEST(ShowReload, RefusedReloadsGiveTheirFilesBack) {
    ReloadBench bench;
    constexpr size_t kJunk = 1 << 20;
    const auto junk = [](int n) { return std::string(kJunk, static_cast<char>('a' + n % 26)); };
    EXPECT_FALSE(bench.saveFile("textures/red.jpg", junk(0)));
    EXPECT_NE(bench.reload->fault().find("red.jpg"), std::string::npos) << bench.reload->fault();
    const size_t heldAfterFirst = bench.folder->bytesHeld(), residentAfterFirst = residentBytes();
    constexpr int kSaves = 20;
    for (int i = 1; i < kSaves; ++i) EXPECT_FALSE(bench.saveFile("textures/red.jpg", junk(i)));
    EXPECT_EQ(bench.folder->bytesHeld(), heldAfterFirst) << "each refused reload's bytes are freed";
    const size_t residentAfterAll = residentBytes();
    printf("resident memory after 1 refused reload of a 1 MiB picture: %.1f MiB, after %d: %.1f MiB\n",
           residentAfterFirst / 1048576.0, kSaves, residentAfterAll / 1048576.0);
#if !defined(__SANITIZE_ADDRESS__)  // the address checker holds freed memory back on purpose
    EXPECT_LT(residentAfterAll, residentAfterFirst + 4 * kJunk);
#endif

    std::filesystem::resize_file(bench.scratch / "textures/red.jpg", 2ull << 30);
    EXPECT_FALSE(bench.reload->poll(ShowReload::kPollSeconds));
    EXPECT_EQ(bench.reload->fault(), "textures\\red.jpg: 2147483648 bytes, more than the 67108864 a picture may have");
    EXPECT_EQ(bench.folder->bytesHeld(), heldAfterFirst);
    EXPECT_LT(residentBytes(), residentAfterAll + 4 * kJunk) << "the large file was not read";
}

}  // namespace
}  // namespace vantor

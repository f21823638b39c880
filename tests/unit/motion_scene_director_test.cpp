// Scene files and the director: the numbered-file choice, worlds, fades, fog, look constraints, the
// scene clock with its time scale, and scenes that cannot be played.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "motion/SceneDirector.h"
#include "objects/MeshInstance.h"
#include "scene/SceneClock.h"
#include "settings/Settings.h"

namespace vantor {
namespace {

// Builds one KEYFRAMES block, with key i at times[i] and z = -10 * i. The extra text goes into the
// second key only and must bring its own line end. Without extra text a key takes six lines and
// the block 2 + 6n, which is what the fault line numbers in the tests count on: two keys make 14
// lines, three make 20.
std::string keys(std::vector<float> times, const char* extra = "") {
    std::string text = "KEYFRAMES\r\n";
    for (size_t i = 0; i < times.size(); ++i) {
        char key[256];
        snprintf(key, sizeof key,
                 "keyframe\r\ntime %f\r\nposition V(0 0 %f)\r\nquaternion Q(0 0 0 1)\r\n%send\r\n\r\n", times[i],
                 -10.0f * static_cast<float>(i), i == 1 ? extra : "");
        text += key;
    }
    return text + "ENDKEYS\r\n";
}

// Logs the fog calls in order as one string, so a single comparison covers which calls came, their
// arguments and their sequence. std::to_string writes six decimals, hence 30000.000000 in the
// expected text.
class RecordingFog : public FogOutput {
public:
    void exponentialFog(float density) override { calls += "exp " + std::to_string(density) + ";"; }
    void linearFog(float start, float end) override {
        calls += "linear " + std::to_string(start) + " " + std::to_string(end) + ";";
    }
    // Only alpha is logged, the component a three-value fogcolor line does not supply.
    void fogColor(const float rgba[4]) override { calls += "color " + std::to_string(rgba[3]) + ";"; }
    std::string calls;
};

// A director wired to in-memory scene files, a fault collector, three worlds and a registry of
// meshes. It also guards two globals: the scene clock is reset before and after each bench, and
// settings.Galaxy is put back at the end.
struct DirectorBench {
    test::MemoryData data;
    test::FaultCollector faults;
    Environment environment;
    WorldCatalogue worlds;
    ObjectRegistry dynamicObjects;
    std::vector<std::unique_ptr<MeshInstance>> meshes;
    // Declared after the catalogue and the registry it is attached to, so it is destroyed before
    // them.
    SceneDirector director;
    // Read while the bench is constructed, so a test must change settings.Galaxy only after
    // creating its bench.
    bool galaxy = settings.Galaxy;

    DirectorBench() {
        director.attach(worlds, dynamicObjects);
        addWorld("blue2plt", "worlds\\blue\\blue2plt\\scenes\\");
        addWorld("blue_galaxy", "worlds\\blue\\galaxy\\scenes\\");
        addWorld("red_aster", "worlds\\red\\red_aster\\scenes\\");
        sceneClock = SceneClock();
    }
    ~DirectorBench() {
        settings.Galaxy = galaxy;
        sceneClock = SceneClock();
    }
    // The catalogue owns the world. The returned pointer stays good as more are added, because
    // growth moves the unique_ptr and not the World itself.
    World* addWorld(const char* name, const char* directory) {
        auto world = std::make_unique<World>();
        snprintf(world->name, sizeof world->name, "%s", name);
        snprintf(world->sceneDirectory, sizeof world->sceneDirectory, "%s", directory);
        world->firstPassLink = &environment.firstPass;
        world->postPassLink = &environment.postPass;
        worlds.push_back(std::move(world));
        return worlds.back().get();
    }
    // The bench owns the mesh; the registry is handed a plain pointer. Scenes find the mesh by
    // this name in their set, orient and crosslook lines.
    MeshInstance* addMesh(const char* name, Vec3 position) {
        meshes.push_back(std::make_unique<MeshInstance>());
        MeshInstance* mesh = meshes.back().get();
        snprintf(mesh->name, sizeof mesh->name, "%s", name);
        mesh->position = position;
        dynamicObjects.Append(mesh);
        return mesh;
    }
    // Plays the scene file `text`, stored as dir + name.
    void play(const std::string& text, const char* directory = "dir\\", const char* name = "s.txt") {
        data.add((std::string(directory) + name).c_str(), text);
        // loadScene takes its file from these two fields, so they must be set before the call. A
        // test that calls loadScene again without play follows the successor the scene itself
        // named.
        snprintf(director.sceneDirectory, sizeof director.sceneDirectory, "%s", directory);
        snprintf(director.nextSceneName, sizeof director.nextSceneName, "%s", name);
        director.loadScene();
    }
};

// The expected numbers are the cycle counter modulo count + 1, so "random 3" allows 0 to 3:
// counter 10 gives 10 % 4 = 2. Without a random line the count acts as 1, so counter 3 gives 3 % 2
// = 1. Negative and nan counts give 0, and a huge count leaves the counter as it is.
TEST(SceneFile, NumberedFileChoice) {
    struct Case {
        int cycle;
        const char* lines;
        const char* next;
    };
    const Case cases[] = {
        {2, "random 3\r\nnext out\r\n", "out2.txt"},
        {2, "random 0\r\nnext fregat\r\n", "fregat0.txt"},
        {2, "next scene\r\n", "scene0.txt"},
        {3, "next scene\r\n", "scene1.txt"},
        {10, "random 3\r\nnext out\r\n", "out2.txt"},
        {7, "next a\r\nrandom 4\r\n", "a1.txt"},  // "next" takes the count in force when it is read
        {5, "random -3\r\nnext neg\r\n", "neg0.txt"},
        {5, "random nan\r\nnext odd\r\n", "odd0.txt"},
        {5, "random 1e30\r\nnext big\r\n", "big5.txt"},
    };
    for (const Case& c : cases) {
        DirectorBench bench;
        bench.director.cycleCounter = c.cycle;
        bench.play(std::string("scene\r\n") + c.lines + keys({0, 10}) + "end");
        EXPECT_STREQ(bench.director.nextSceneName, c.next) << c.cycle << " " << c.lines;
    }
}

// The counter runs through eleven values, 0 to 10, before it starts again. Both loads use one
// bench because the counter has to survive from scene to scene.
TEST(SceneFile, CycleWrapsAfterTen) {
    DirectorBench bench;
    bench.director.cycleCounter = 9;
    bench.play("scene\r\ncycle\r\n" + keys({0, 10}) + "end");
    EXPECT_EQ(bench.director.cycleCounter, 10);
    bench.play("scene\r\ncycle\r\n" + keys({0, 10}) + "end");
    EXPECT_EQ(bench.director.cycleCounter, 0);
}

TEST(SceneFile, RegLinesFollowTheGalaxySetting) {
    // Both sets of lines stand in one scene, and the setting decides which one counts. With the
    // counter at 7, "random 4" gives 7 % 5 = 2 and so plt2, while "regrandom 3" gives 7 % 4 = 3
    // and so scene3.
    const std::string text = "scene\r\nrandom 4\r\nnext plt\r\nworld blue2plt\r\nregrandom 3\r\nregnext scene\r\n"
                             "regworld blue_galaxy\r\n" +
                             keys({0, 10}) + "end";
    struct Case {
        bool galaxy;
        const char* path;
        const char* world;
    };
    const Case cases[] = {{false, "worlds\\blue\\blue2plt\\scenes\\plt2.txt", "blue2plt"},
                          {true, "worlds\\blue\\galaxy\\scenes\\scene3.txt", "blue_galaxy"}};
    for (const Case& c : cases) {
        DirectorBench bench;
        settings.Galaxy = c.galaxy;
        bench.director.cycleCounter = 7;
        bench.play(text);
        // The first load only records the new world as pending; the second load makes it active
        // and looks for the file in that world's directory.
        World* before = bench.director.activeWorld;
        EXPECT_STREQ(bench.director.pendingWorld->name, c.world);
        EXPECT_TRUE(bench.director.worldChange);
        bench.data.add(c.path, "scene\r\n" + keys({0, 10}) + "end");
        bench.director.loadScene();
        EXPECT_STREQ(bench.director.currentScenePath, c.path);
        EXPECT_NE(bench.director.activeWorld, before);
        EXPECT_STREQ(bench.director.activeWorld->name, c.world);
        EXPECT_FALSE(bench.director.worldChange);
        // Had the second load asked for another path, the missing file would have been reported
        // here.
        EXPECT_TRUE(bench.faults.faults.empty()) << bench.faults.all();
    }
}

TEST(SceneFile, EachLoadStartsAfresh) {
    DirectorBench bench;
    RecordingFog fog;
    bench.director.fogOutput = &fog;
    // This scene turns dust off, sets a fade and appends a third camera key, all state that could
    // leak into the next load. Its linefog line is commented out and must not enable fog.
    bench.play("scene\r\nsoff\r\n//linefog 0 30000\r\nfback 0 5\r\n" + keys({0, 10}) + "KEYFRAMES\r\n" +
               "keyframe\r\ntime 20\r\nend\r\nENDKEYS\r\nend");
    EXPECT_FALSE(bench.director.spaceDustEnabled);
    EXPECT_FALSE(bench.director.fogEnabled);
    EXPECT_EQ(bench.director.cameraTrack.size(), 3u) << "a second KEYFRAMES block appends";
    bench.play("scene\r\nlinefog 0 30000\r\nfogcolor V(1 0.2 0.2)\r\n" + keys({0, 10}) + "end");
    EXPECT_TRUE(bench.director.spaceDustEnabled);
    EXPECT_TRUE(bench.director.fogEnabled);
    // The log is not cleared between the loads, so this equality also shows that the first scene
    // made no fog call.
    EXPECT_EQ(fog.calls, "linear 0.000000 30000.000000;color 1.000000;");
    // The first scene set this start to 0; a scene without an fback line puts it back to -1.
    EXPECT_FLOAT_EQ(bench.director.fadeFromBlack.start, -1.0f);
    bench.play("scene\r\n" + keys({0, 10}) + "end");
    EXPECT_FALSE(bench.director.fogEnabled);
    EXPECT_EQ(bench.director.fog.mode, FogParameters::kLinear) << "GL's fog parameters stay";
}

TEST(SceneFile, SetDrivesDynamicObjects) {
    DirectorBench bench;
    MeshInstance* inter = bench.addMesh("inter", {});
    MeshInstance* other = bench.addMesh("other", {});
    // Gives the mesh a key beforehand, so that the load has something to clear.
    other->keyframes.append(Keyframe());
    bench.play("scene\r\nset inter\r\n" + keys({0, 5, 10}) + "set ghost\r\n" + keys({0, 99}) + keys({0, 10}) + "end");
    EXPECT_TRUE(inter->active);
    EXPECT_EQ(inter->keyframes.size(), 3u);
    EXPECT_FALSE(other->active);
    EXPECT_TRUE(other->keyframes.empty());
    // Had ghost's block reached the camera track, this key would be at 99.
    EXPECT_FLOAT_EQ(bench.director.cameraTrack[1].time, 10.0f) << "an unknown set skips its own block";
    EXPECT_TRUE(bench.faults.has("no dynamic object \"ghost\"", 23)) << bench.faults.all();
}

TEST(SceneFile, FaultsInScenes) {
    struct Case {
        const char* label;
        std::string text;
        const char* fault;
        int line;
    };
    const Case cases[] = {
        {"no end", "scene\r\n" + keys({0, 10}), "without \"end\"", 16},
        {"no camera track", "scene\r\nfback 0 5\r\nend", "no camera track", 3},
        {"one key", "scene\r\n" + keys({0}) + "end", "fewer than two keys", 2},
        {"times do not rise", "scene\r\n" + keys({0, 20, 10}) + "end", "do not rise", 2},
        {"unknown world", "scene\r\nworld nowhere\r\n" + keys({0, 10}) + "end", "\"nowhere\" is not", 2},
        {"orient unknown", "scene\r\norient ist0\r\n" + keys({0, 10}) + "end", "no dynamic object \"ist0\"", 2},
        {"value does not scan", "scene\r\nfout 25 x\r\n" + keys({0, 10}) + "end", "does not scan", 2},
    };
    for (const Case& c : cases) {
        DirectorBench bench;
        bench.play(c.text);
        EXPECT_TRUE(bench.faults.has(c.fault, c.line)) << c.label << "\n" << bench.faults.all();
        // Holds for the "orient ist0" row too: an unknown name leaves no target behind.
        EXPECT_EQ(bench.director.orientTarget, nullptr);
    }
}

TEST(SceneFile, AnUnplayableSceneFallsBackToTheLastGoodOne) {
    DirectorBench bench;
    // This scene plays, but its successor is missing0.txt in red_aster, since counter 0 gives
    // number 0.
    bench.play("scene\r\nnext missing\r\nworld red_aster\r\n" + keys({0, 10}) + "end", "worlds\\blue\\blue2plt\\scenes\\",
               "good.txt");
    World* good = bench.director.activeWorld;
    bench.director.loadScene();  // red_aster's missing0.txt is not there
    EXPECT_TRUE(bench.faults.has("scene file \"worlds\\red\\red_aster\\scenes\\missing0.txt\" missing", 2)) << bench.faults.all();
    EXPECT_STREQ(bench.director.currentScenePath, "worlds\\blue\\blue2plt\\scenes\\good.txt");
    EXPECT_EQ(bench.director.activeWorld, good);
    EXPECT_TRUE(bench.director.cameraTrack.evaluable());
    EXPECT_FALSE(bench.director.sceneEnded);
    EXPECT_TRUE(bench.director.worldChange) << "the replayed scene names its successor again";

    MeshInstance* ship = bench.addMesh("ship", {});
    // The replay left the same successor pending, so the next load asks for this path again. The
    // file now exists but gives the camera no keys.
    bench.data.add("worlds\\red\\red_aster\\scenes\\missing0.txt", "scene\r\nset ship\r\n" + keys({0, 10}) + "end");
    bench.director.loadScene();  // a scene whose only track is the ship's: no camera track
    EXPECT_TRUE(bench.faults.has("no camera track")) << bench.faults.all();
    EXPECT_FALSE(ship->active) << "what the unplayable scene set is hidden again";
    EXPECT_STREQ(bench.director.currentScenePath, "worlds\\blue\\blue2plt\\scenes\\good.txt");

    DirectorBench first;  // nothing has played yet: move on to what the broken scene names
    first.play("scene\r\nnext other\r\nend");
    // With no good scene to replay, the load marks the scene as ended and leaves the successor's
    // name ready for the next call.
    EXPECT_TRUE(first.director.sceneEnded);
    EXPECT_STREQ(first.director.nextSceneName, "other0.txt");
}

TEST(SceneFile, AMissingSceneFileIsShownInABoxOncePerPath) {
    DirectorBench bench;
    int boxes[10] = {};
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 10; ++i) {
            // Both fields are written before every load, so that each one asks for the intended
            // path whatever the previous load left in them.
            snprintf(bench.director.sceneDirectory, sizeof bench.director.sceneDirectory, "dir\\");
            snprintf(bench.director.nextSceneName, sizeof bench.director.nextSceneName, "gone%d.txt", i);
            // GetCapturedStderr ends the capture, so each load needs its own pair of calls; that
            // ties a box to one path.
            testing::internal::CaptureStderr();
            bench.director.loadScene();
            if (testing::internal::GetCapturedStderr().find("ARCHIVE Error: Scene: dir\\gone") != std::string::npos)
                ++boxes[i];
        }
    // The upper bound also admits paths that get no box at all; only the first path must have
    // exactly one. The second round is what would reveal a repeat.
    for (int i = 0; i < 10; ++i) EXPECT_LE(boxes[i], 1) << "gone" << i << ".txt shown again";
    EXPECT_EQ(boxes[0], 1);
    EXPECT_TRUE(bench.faults.has("scene file missing")) << "every one is still reported";
}

TEST(SceneDirector, FadeWindows) {
    DirectorBench bench;
    // "fout 3 3" is a window of no length. At t = 3 the only layer expected is the fade from
    // black, so the empty window must add none.
    bench.play("scene\r\nfback 0 5\r\nwout 35 40\r\nfout 3 3\r\n" + keys({0, 40}) + "end");
    struct Case {
        double t;
        int layers;
        float gray;
        float alpha;
    };
    // The fade from black thins as 1 - t / 5, so t = 3 gives 0.4. The fade to white grows as (t -
    // 35) / 5, so t = 36 gives 0.2, and it is still present at its end, t = 40.
    const Case cases[] = {{0.0, 1, 0.0f, 1.0f}, {2.5, 1, 0.0f, 0.5f}, {3.0, 1, 0.0f, 0.4f},
                          {5.01, 0, 0, 0},      {36.0, 1, 1.0f, 0.2f}, {40.0, 1, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        bench.director.sceneTime = c.t;
        FadeLayer layers[4];
        ASSERT_EQ(bench.director.activeFades(layers), c.layers) << c.t;
        // With no active fade there is no layer whose values could be compared.
        if (c.layers == 0) continue;
        EXPECT_FLOAT_EQ(layers[0].gray, c.gray) << c.t;
        EXPECT_NEAR(layers[0].alpha, c.alpha, 1e-5) << c.t;
    }
}

TEST(SceneDirector, LookConstraints) {
    DirectorBench bench;
    MeshInstance* a = bench.addMesh("A", {0, 0, 0});
    MeshInstance* b = bench.addMesh("B", {0, 0, -10});
    bench.play("scene\r\norient B\r\n" + keys({0, 10}) + "end");
    // Level with B and 10 to its right, so looking at B means looking along -x.
    bench.director.position = {10, 0, -10};
    bench.director.upVector = {0, 0, 1};
    bench.director.applyLookTargets();
    EXPECT_NEAR(bench.director.viewDirection.x, -1.0f, 1e-6);
    EXPECT_FLOAT_EQ(bench.director.upVector.z, 1.0f) << "the up vector stays the keyframed one";
    // A looks along -z towards B, so 100 behind A is z = 100. The orient line is still there, and
    // the pair must place the camera all the same.
    bench.play("scene\r\norient B\r\ncrosslook A B 100\r\n" + keys({0, 10}) + "end");
    bench.director.applyLookTargets();
    EXPECT_FLOAT_EQ(bench.director.position.z, 100.0f);
    EXPECT_FLOAT_EQ(bench.director.eyePoint.z, 100.0f);
    EXPECT_FLOAT_EQ(bench.director.viewDirection.z, -1.0f);
    b->position = a->position;  // a pair at one point gives no direction: nothing changes
    bench.director.position = {1, 2, 3};
    bench.director.applyLookTargets();
    EXPECT_FLOAT_EQ(bench.director.position.x, 1.0f);
    // reset comes after orient in the same scene and clears the target that line has just set.
    bench.play("scene\r\norient B\r\nreset\r\n" + keys({0, 10}) + "end");
    EXPECT_EQ(bench.director.orientTarget, nullptr);
}

TEST(SceneDirector, CrosslookWithoutADistanceSetsThePairAndKeepsTheDistance) {
    DirectorBench bench;
    MeshInstance* a = bench.addMesh("A", {0, 0, 0});
    MeshInstance* b = bench.addMesh("B", {0, 0, -10});
    // Sets the distance that the next scene, loaded on the same bench, is to inherit.
    bench.play("scene\r\ncrosslook A B 100\r\n" + keys({0, 10}) + "end");
    bench.play("scene\r\ncrosslook B A\r\n" + keys({0, 10}) + "end");
    EXPECT_EQ(bench.director.crosslookFrom, b);
    EXPECT_EQ(bench.director.crosslookTo, a);
    EXPECT_FLOAT_EQ(bench.director.crosslookDistance, 100.0f);
    EXPECT_TRUE(bench.faults.hasNote("without a distance keeps the last one, 100", 2)) << bench.faults.all();
    // Leaving out the distance is a note and must not count as a fault.
    EXPECT_TRUE(bench.faults.faults.empty()) << bench.faults.all();
    bench.director.applyLookTargets();
    EXPECT_FLOAT_EQ(bench.director.position.z, -110.0f) << "100 behind B, away from A";
}

TEST(SceneDirector, CameraRunsOutAtTheLastKey) {
    DirectorBench bench;
    // The extra text puts freeze in the key at t = 10, so it governs the segment from 10 to 20.
    bench.play("scene\r\n" + keys({0, 10, 20}, "freeze\r\n") + "end");
    sceneClock.seconds = 5.0f;
    bench.director.updateCamera();
    EXPECT_NEAR(bench.director.position.z, -5.0f, 1e-4);
    Vec3 view = bench.director.viewDirection;
    EXPECT_NEAR(view.x, 1.0f, 1e-5) << "the identity orientation looks along +x";
    sceneClock.seconds = 15.0f;  // in the segment of the frozen key
    // Planted values that no key holds, so an orientation written by updateCamera would show.
    bench.director.orientation = {1, 2, 3, 4};
    bench.director.updateCamera();
    // The position is frozen as well: interpolation would have given -15 at t = 15.
    EXPECT_FLOAT_EQ(bench.director.position.z, -10.0f);
    EXPECT_FLOAT_EQ(bench.director.orientation.w, 4.0f) << "a frozen camera keeps its last orientation";
    EXPECT_FALSE(bench.director.sceneEnded);
    // Exactly the last key's time, which already ends the scene. The clock and the scene time both
    // restart at 0, and the camera is placed at z = 0 instead of the last key's -20.
    sceneClock.seconds = 20.0f;
    bench.director.updateCamera();
    EXPECT_TRUE(bench.director.sceneEnded);
    EXPECT_FLOAT_EQ(sceneClock.seconds, 0.0f);
    EXPECT_EQ(bench.director.sceneTime, 0.0);
    EXPECT_FLOAT_EQ(bench.director.position.z, 0.0f) << "placed at the track's start";
}

}  // namespace
}  // namespace vantor

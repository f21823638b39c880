// The show's sequence as the saver, the renderer and the trace tool run it: start-up order, the first
// scene with Galaxy on and off, the time scale, and which lists are updated in which frame.
#include <gtest/gtest.h>

#include <string>

#include "SceneTestSupport.h"
#include "objects/Sphere.h"
#include "scene/SceneClock.h"
#include "settings/Settings.h"
#include "show/ShowSequence.h"

namespace vantor {
namespace {

// Keyframe text for a straight flight from the origin to z = -100, with no turning. The time of
// the second key sets how long the flight lasts.
std::string flight(float seconds) {
    char text[512];
    snprintf(text, sizeof text,
             "KEYFRAMES\r\nkeyframe\r\ntime 0\r\nposition V(0 0 0)\r\nquaternion Q(0 0 0 1)\r\nend\r\n"
             "keyframe\r\ntime %f\r\nposition V(0 0 -100)\r\nquaternion Q(0 0 0 1)\r\nend\r\nENDKEYS\r\n",
             seconds);
    return text;
}

// A whole show in miniature: the constructor writes the catalogue into memory, loads it and starts
// the sequence, so a test begins just before its first stepFrame.
struct ShowBench {
    test::MemoryData data;
    test::FaultCollector faults;
    CheckingAssetService assets;
    test::ProgressCounter progress;
    ShowSequence sequence;
    // Initialized before the constructor body runs, so it holds the settings as they were before
    // the two changes there.
    Settings saved = settings;

    explicit ShowBench(bool galaxy, uint32_t timeScale = 0) {
        settings.Galaxy = galaxy;
        settings.TimeScale = timeScale;
        data.add("textures\\particle.jpg", test::fixtureBytes("show/textures/particle.jpg"));
        data.add("env.txt", "env space\r\nfirstpass first.txt\r\nend\r\nENV_END");
        std::string worlds;
        for (const char* g : {"blue_galaxy", "green_galaxy", "red_galaxy"})
            worlds += std::string("world ") + g + "\r\nenv space\r\nscenedir g\\\r\nend\r\n";
        // World p is added after the three galaxies, which makes it worlds[3]; the last test
        // relies on that index.
        data.add("worlds.txt", worlds + "world p\r\nenv space\r\nobjects p.txt\r\nscenedir p\\\r\nend\r\nWORLD_END");
        data.add("first.txt", "sphere\r\nbegin\r\nenv\r\nend\r\nENDWORLD");
        data.add("p.txt", "sphere\r\nbegin planet\r\nend\r\nENDWORLD");
        data.add("dynamic.txt", "mesh\r\nbegin ship\r\nend\r\nENDWORLD");
        // The galaxy scenes differ only in file name, so whichever one is picked, the tests see
        // the same content and go on to a plt scene.
        for (int i = 0; i < 4; ++i)
            data.add(("g\\scene" + std::to_string(i) + ".txt").c_str(),
                     "scene\r\nsoff\r\nnext plt\r\nworld p\r\n" + flight(10) + "end");
        // The fade out from 35 to 40 ends with the 40-second flight, and next plt leads to another
        // planet scene, so the show can run on without end.
        for (int i = 0; i < 2; ++i)
            data.add(("p\\plt" + std::to_string(i) + ".txt").c_str(),
                     "scene\r\nfback 0 5\r\nfout 35 40\r\nnext plt\r\nset ship\r\n" + flight(40) + flight(40) + "end");
        sequence.loadData(assets, &progress);
        sequence.start(7);
    }
    // Settings and clock are globals; without this, the time scale of one test would carry over
    // into the next.
    ~ShowBench() {
        settings = saved;
        sceneClock = SceneClock();
    }
};

TEST(ShowSequence, LoadsInCatalogueOrder) {
    ShowBench bench(true);
    EXPECT_EQ(bench.progress.count, 3) << "first-pass, world and dynamic blocks";
    EXPECT_EQ(bench.sequence.environments.size(), 1u);
    EXPECT_EQ(bench.sequence.worlds.size(), 4u);
    EXPECT_EQ(bench.sequence.dynamicObjects.size(), 1u);
    EXPECT_EQ(bench.sequence.spaceDust.count, 800);
    EXPECT_NE(bench.sequence.spaceDust.texture, 0u);
    EXPECT_TRUE(bench.faults.faults.empty()) << bench.faults.all();
}

TEST(ShowSequence, GalaxyDecidesWhetherTheGalaxyFlightIsShown) {
    for (bool galaxy : {true, false}) {
        ShowBench bench(galaxy);
        const SceneDirector& d = bench.sequence.director;
        EXPECT_EQ(std::string(d.currentScenePath).rfind("g\\scene", 0), 0u) << d.currentScenePath;
        EXPECT_FALSE(d.spaceDustEnabled) << "the galaxy scene says soff";
        // Both runs start on a galaxy scene. With Galaxy off, this first step already moves on to
        // the planet scene, so the galaxy is never drawn.
        bench.sequence.stepFrame(1.0 / 60.0);
        if (galaxy) {
            EXPECT_STRNE(d.activeWorld->name, "p");
        } else {
            EXPECT_STREQ(d.activeWorld->name, "p") << "the first drawn frame already shows the planet scene";
            EXPECT_EQ(std::string(d.currentScenePath).rfind("p\\plt", 0), 0u) << d.currentScenePath;
            EXPECT_TRUE(d.spaceDustEnabled);
            EXPECT_NEAR(d.sceneTime, 1.0 / 60.0, 1e-6) << "the clock is not reset by the start";
        }
    }
}

// 40 scene seconds in 16 real ones is a rate of 2.5, so the fade's start at 35 falls at 35 / 2.5 =
// 14 s and its 5 seconds take 2.
TEST(ShowSequence, TimeScaleThreePlaysFortySecondsInSixteen) {
    ShowBench bench(false, 3);
    const SceneDirector& d = bench.sequence.director;
    bench.sequence.stepFrame(1.0 / 60.0);  // onto the first planet scene
    unsigned loads = d.scenesLoaded;
    int frames = 0;
    bool fadeSeen = false;
    // A new load marks the end of the scene; the frame limit makes a scene that never ends fail
    // the test instead of hanging it.
    while (d.scenesLoaded == loads && frames < 5000) {
        bench.sequence.stepFrame(1.0 / 60.0);
        ++frames;
        FadeLayer layers[4];
        // The time test leaves out the fade at the scene's opening, and the load count leaves out
        // the step that has already changed scenes.
        if (d.scenesLoaded == loads && d.activeFades(layers) == 1 && d.sceneTime >= 35.0) {
            if (!fadeSeen) {
                EXPECT_NEAR(frames / 60.0, 14.0, 0.05) << "fout 35 40 covers the last 2 s";
            }
            fadeSeen = true;
        }
    }
    EXPECT_TRUE(fadeSeen);
    // The extra frame is the step made before counting began, which already played part of this
    // scene.
    EXPECT_NEAR(frames / 60.0 + 1.0 / 60.0, 16.0, 0.05);
}

TEST(ShowSequence, TheFirstFrameUpdatesOnlyTheDynamicObjects) {
    ShowBench bench(false);
    ShowSequence& s = bench.sequence;
    s.stepFrame(1.0 / 60.0);
    Sphere* planet = dynamic_cast<Sphere*>(s.worlds[3]->objects[0]);
    ASSERT_NE(planet, nullptr);
    EXPECT_FLOAT_EQ(planet->spinAngle, 0.0f) << "no frame has been composed yet";
    EXPECT_TRUE(s.dynamicObjects[0]->active) << "the planet scene sets the ship";
    // Fills the current lists from the scene now showing; the next step updates what they hold,
    // which is why the planet turns only then.
    s.refreshCurrentLists();
    s.stepFrame(1.0 / 60.0);
    // Two steps have run but the angle shows one step's turn, since the first did not reach the
    // planet.
    EXPECT_FLOAT_EQ(planet->spinAngle, 0.2f);
    EXPECT_EQ(s.currentFirstPass.size(), 1u);
}

}  // namespace
}  // namespace vantor

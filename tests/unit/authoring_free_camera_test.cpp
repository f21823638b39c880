// The explore mode's free camera and the flights captured with it: moves and turns about the camera's
// own axes, speed steps, jumps to an object, and a captured flight written as a scene file that the
// director flies through the captured poses.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "authoring/FlightCapture.h"
#include "authoring/FreeCamera.h"
#include "motion/SceneDirector.h"
#include "scene/SceneClock.h"

namespace vantor {
namespace {

// Checks the free camera's arithmetic first and then its use in a captured flight. The camera
// tests drive a FreeCamera directly and compare position, forward and up with values worked out by
// hand. The capture test sends poses the whole way round: camera to FlightCapture, to scene text,
// to a member in memory data, to SceneDirector, and back to poses at the same key times.
// expectNear compares by component, and its label says which case or vector failed. The scene
// clock is shared by the whole program, so the test that moves it also resets it.
void expectNear(const Vec3& actual, const Vec3& expected, float tolerance, const char* label) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << label;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << label;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << label;
}

// Each case flies a new camera for one second, so no case inherits another's pose. The turn cases
// also fix the order within one fly call: with 90 degrees right and full ahead the camera ends at
// (0, -s, 0), so the whole turn is applied before the move.
TEST(FreeCamera, MovesAndTurnsAboutItsOwnAxes) {
    struct Case {
        const char* label;
        FreeCameraControls controls;
        Vec3 position;  // after one second at the start speed, from the origin facing +x, up +z
        Vec3 forward;
        Vec3 up;
    };
    const float s = FreeCamera().speed();
    const Case cases[] = {
        {"ahead", {1, 0, 0, 0, 0, 0}, {s, 0, 0}, {1, 0, 0}, {0, 0, 1}},
        {"back", {-1, 0, 0, 0, 0, 0}, {-s, 0, 0}, {1, 0, 0}, {0, 0, 1}},
        {"to the right is -y", {0, 1, 0, 0, 0, 0}, {0, -s, 0}, {1, 0, 0}, {0, 0, 1}},
        {"up", {0, 0, 1, 0, 0, 0}, {0, 0, s}, {1, 0, 0}, {0, 0, 1}},
        {"turned right, then ahead", {1, 0, 0, 90, 0, 0}, {0, -s, 0}, {0, -1, 0}, {0, 0, 1}},
        {"nose up, then ahead", {1, 0, 0, 0, 90, 0}, {0, 0, s}, {0, 0, 1}, {-1, 0, 0}},
        {"rolled right, then up", {0, 0, 1, 0, 0, 90}, {0, -s, 0}, {1, 0, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        FreeCamera camera;
        camera.fly(c.controls, 1.0);
        // The tolerance grows with the speed, since rounding error grows with the distance flown:
        // it is 0.01 at a speed of 1000.
        expectNear(camera.position, c.position, 1e-2f * s / 1000.0f, c.label);
        expectNear(camera.forward(), c.forward, 1e-5f, c.label);
        expectNear(camera.up(), c.up, 1e-5f, c.label);
    }
}

TEST(FreeCamera, SpeedStepsStayInTheirRangeAndTurnsStayUnit) {
    FreeCamera camera;
    camera.changeSpeed(-100);
    EXPECT_FLOAT_EQ(camera.speed(), 5.0f);
    camera.changeSpeed(1);
    EXPECT_FLOAT_EQ(camera.speed(), 20.0f);
    camera.changeSpeed(100);
    EXPECT_EQ(camera.speedStep(), FreeCamera::kSpeedSteps - 1);
    // Thousands of small turns about all three axes would let rounding drift the quaternion's
    // length if nothing held it at one.
    for (int i = 0; i < 5000; ++i) camera.fly({0, 0, 0, 0.7f, -1.3f, 2.1f}, 0.016);
    const Quat& q = camera.orientation;
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
}

TEST(FreeCamera, ApproachLooksAtTheTargetFromTheGivenDistance) {
    FreeCamera camera;
    camera.position = {0, 500, 0};
    camera.approach({0, 0, 0}, 100);
    expectNear(camera.position, {0, 100, 0}, 1e-3f, "from where it was");
    expectNear(camera.forward(), {0, -1, 0}, 1e-5f, "looking at the target");
    EXPECT_NEAR(dot(camera.up(), camera.forward()), 0.0f, 1e-5f);
    // Here no direction leads from target to camera, so the view decides. The first approach left
    // it at (0, -1, 0), and ten units back from the origin is (0, 10, 0).
    camera.position = {0, 0, 0};
    camera.approach({0, 0, 0}, 10);
    expectNear(camera.position, {0, 10, 0}, 1e-3f, "at the target: backs off along its view");
}

TEST(FlightCapture, AWrittenFlightPutsTheCameraWhereItWasCaptured) {
    test::MemoryData data;
    test::FaultCollector faults;
    WorldCatalogue worlds;
    ObjectRegistry dynamicObjects;
    SceneDirector director;
    director.attach(worlds, dynamicObjects);

    FreeCamera camera;
    // Floats this large lie further apart than the 1e-4 tolerance used below, so the start
    // position must survive being written as text and read again without losing a digit that
    // matters.
    camera.position = {-33476.632813f, 2372.805176f, 26683.484375f};
    FlightCapture flight;
    flight.setStep(4.0f);
    const FreeCameraControls moves[] = {
        {1, 0, 0, 10, 0, 0}, {0.5f, 0.3f, 0, 0, -20, 5}, {1, 0, -1, -45, 10, 0}, {0, 0, 0, 0, 0, -30}};
    flight.capture(camera.position, camera.orientation);
    // Whole cameras are kept, not just positions, so that forward and up can be compared too.
    std::vector<FreeCamera> captured = {camera};
    for (const FreeCameraControls& move : moves) {
        camera.fly(move, 1.5);
        flight.capture(camera.position, camera.orientation);
        captured.push_back(camera);
    }
    // One capture before the loop and four in it give keys at 0, 4, 8, 12 and 16 seconds.
    EXPECT_FLOAT_EQ(flight.track()[4].time, 16.0f);

    data.add("dir\\flight.txt", flight.sceneText());
    snprintf(director.sceneDirectory, sizeof director.sceneDirectory, "dir\\");
    snprintf(director.nextSceneName, sizeof director.nextSceneName, "flight.txt");
    director.loadScene();
    ASSERT_TRUE(faults.faults.empty()) << faults.all();
    ASSERT_EQ(director.cameraTrack.size(), captured.size());
    for (size_t i = 0; i + 1 < captured.size(); ++i) {
        sceneClock.seconds = 4.0f * static_cast<float>(i);
        director.updateCamera();
        expectNear(director.position, captured[i].position, 1e-4f, "position");
        expectNear(director.viewDirection, captured[i].forward(), 1e-4f, "view");
        expectNear(director.upVector, captured[i].up(), 1e-4f, "up");
    }
    // At the last key the flight has run out; its segment still ends on the captured pose.
    const size_t last = captured.size() - 1;
    const TrackPose end = director.cameraTrack.evaluateSegment(static_cast<int>(last) - 1, 16.0);
    expectNear(end.position, captured[last].position, 1e-4f, "last position");
    expectNear(end.forward, captured[last].forward(), 1e-4f, "last view");
    sceneClock = SceneClock();
}

}  // namespace
}  // namespace vantor

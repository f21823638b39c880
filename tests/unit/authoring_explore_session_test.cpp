// Explore mode's session over a small world: keys fly the camera, TAB stands off the next named body,
// C writes the flight so far as a scene file and P plays it from its start; the lines say where the
// camera is in the keyframes' own forms. The scene sets no ship, so only the planet is a body.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SceneTestSupport.h"
#include "ScratchFolder.h"
#include "authoring/ExploreSession.h"
#include "scene/SceneClock.h"

namespace vantor {
namespace {

platform::InputEvent key(int code, bool down = true) {
    platform::InputEvent event;
    event.kind = down ? platform::InputKind::KeyDown : platform::InputKind::KeyUp;
    event.key = code;
    return event;
}

void press(ExploreSession& session, int code) {
    session.handle(key(code));
    session.handle(key(code, false));
}

struct ExploreBench {
    test::MemoryData data;
    test::FaultCollector faults;
    CheckingAssetService assets;
    ShowSequence show;
    test::ScratchFolder scratch;

    ExploreBench() {
        data.add("env.txt", "env space\r\nend\r\nENV_END");
        data.add("worlds.txt", "world p\r\nenv space\r\nobjects p.txt\r\nscenedir p\\\r\nend\r\nWORLD_END");
        data.add("p.txt", "sphere\r\nbegin planet\r\nradius 100\r\nposition V(0 0 -1000)\r\nend\r\nENDWORLD");
        data.add("dynamic.txt", "mesh\r\nbegin ship\r\nend\r\nENDWORLD");
        data.add("p\\s.txt",
                 "scene\r\nKEYFRAMES\r\nkeyframe\r\ntime 0\r\nposition V(0 0 0)\r\nquaternion Q(0 0 0 1)\r\nend\r\n"
                 "keyframe\r\ntime 10\r\nposition V(0 0 -100)\r\nquaternion Q(0 0 0 1)\r\nend\r\nENDKEYS\r\nend");
        show.loadData(assets);
        EXPECT_TRUE(show.enterScene(*show.worlds[0], "s.txt"));
        show.director.updateCamera();
    }
    ~ExploreBench() { sceneClock = SceneClock(); }
};

std::string allLines(const ExploreSession& session) {
    AuthorLines lines;
    session.fillLines(lines);
    std::string text;
    for (int i = 0; i < lines.count; ++i) text += std::string(lines.text[i]) + "\n";
    return text;
}

TEST(ExploreSession, KeysFlyJumpCaptureAndPlay) {
    ExploreBench bench;
    ExploreSession session(bench.show, bench.scratch / "flight.txt", 2.0f);
    session.begin();
    const float speed = session.camera().speed();

    session.handle(key('w'));
    ASSERT_TRUE(session.frame(1.0));
    session.handle(key('w', false));
    EXPECT_NEAR(session.camera().position.x, speed, speed * 1e-4f) << "ahead along +x, the scene's start view";
    EXPECT_NEAR(bench.show.director.position.x, speed, speed * 1e-4f) << "the director draws from the free camera";
    EXPECT_NE(allLines(session).find("nearest sphere planet at 1524.3"), std::string::npos) << allLines(session);

    press(session, '\t');
    session.frame(0.0);
    EXPECT_NEAR(length(session.camera().position - Vec3(0, 0, -1000)), 300.0f, 0.1f) << "three radii off the planet";
    EXPECT_NEAR(dot(session.camera().forward(), normalized(Vec3(0, 0, -1000) - session.camera().position)), 1.0f, 1e-4f);
    const std::string lines = allLines(session);
    EXPECT_NE(lines.find("nearest sphere planet at 200.0"), std::string::npos) << lines;
    EXPECT_NE(lines.find("position V("), std::string::npos) << lines;
    EXPECT_NE(lines.find("quaternion Q("), std::string::npos) << lines;

    press(session, 'c');
    const Vec3 first = session.camera().position;
    session.handle(key('r'));
    session.frame(0.5);
    session.handle(key('r', false));
    press(session, 'c');
    const Vec3 second = session.camera().position;
    const std::string written = bench.scratch.read("flight.txt");
    EXPECT_EQ(written.rfind("scene\r\nKEYFRAMES\r\n", 0), 0u) << written;
    EXPECT_NE(written.find("time 2.000000\r\n"), std::string::npos) << written;
    EXPECT_NE(allLines(session).find("key 2 at 2 s written to"), std::string::npos) << allLines(session);

    press(session, 'p');
    session.frame(1.0);
    EXPECT_NEAR(session.camera().position.z, (first.z + second.z) / 2, 1.0f) << "halfway through the flight";
    session.frame(1.5);  // past the last key: the flight ends and the camera is where it was
    EXPECT_NEAR(length(session.camera().position - second), 0.0f, 1e-3f);

    press(session, 27);
    EXPECT_FALSE(session.frame(0.0));
}

// An author's file where the flight goes is kept at the first key (the session says where), the
// session's own file is rewritten at the next; keys that cannot be written are not dropped by one Esc.
TEST(ExploreSession, CapturesKeepTheAuthorsFileAndEscWarnsBeforeDroppingKeys) {
    ExploreBench bench;
    bench.scratch.write("flight.txt", "scene\r\nfback 0 5\r\nnext a\r\nKEYFRAMES\r\nENDKEYS\r\nend");
    const std::string handWritten = bench.scratch.read("flight.txt");
    ExploreSession session(bench.show, bench.scratch / "flight.txt", 2.0f);
    session.begin();
    press(session, 'c');
    EXPECT_EQ(bench.scratch.read("flight.txt.bak"), handWritten);
    EXPECT_NE(allLines(session).find("the file that was there is " + bench.scratch / "flight.txt.bak"), std::string::npos)
        << allLines(session);
    press(session, 'c');
    EXPECT_EQ(bench.scratch.read("flight.txt.bak"), handWritten);
    EXPECT_FALSE(std::filesystem::exists(bench.scratch / "flight.txt.bak.2")) << "the session's own file is not kept";
    EXPECT_NE(bench.scratch.read("flight.txt").find("time 2.000000"), std::string::npos);

    // A flight whose folder is a file: the keys stay in memory, and the first Esc only warns.
    bench.scratch.write("not-a-folder", "");
    ExploreSession unwritable(bench.show, bench.scratch / "not-a-folder/flight.txt", 2.0f);
    unwritable.begin();
    press(unwritable, 'c');
    EXPECT_NE(allLines(unwritable).find("key 1 kept, but"), std::string::npos) << allLines(unwritable);
    press(unwritable, 27);
    EXPECT_TRUE(unwritable.frame(0.0)) << "one Esc does not drop keys that are only in memory";
    EXPECT_NE(allLines(unwritable).find("ESC again drops them"), std::string::npos) << allLines(unwritable);
    press(unwritable, 27);
    EXPECT_FALSE(unwritable.frame(0.0));
}

}  // namespace
}  // namespace vantor

// Keyframe blocks, track preparation and the two evaluations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SceneTestSupport.h"
#include "scene/DataTextReader.h"
#include "scene/KeyframeTrack.h"

namespace vantor {
namespace {

// Builds one complete key block with CRLF line ends. The text in extra goes in just before "end",
// so it must bring its own line breaks, and the whole block has to fit in 256 bytes because
// snprintf cuts off the rest.
std::string key(float time, float x, const char* extra = "") {
    char text[256];
    snprintf(text, sizeof text, "keyframe\r\ntime %f\r\nposition V(%f 0 0)\r\nquaternion Q(0 0 0 1)\r\n%send\r\n\r\n",
             time, x, extra);
    return text;
}

// Keeps the text as a member beside the file opened on its bytes, so those bytes stay alive for as
// long as the bench does.
struct TrackBench {
    test::FaultCollector faults;
    std::string text;
    MemoryFile file;
    KeyframeTrack track;

    // Reads `block` (the lines after "KEYFRAMES") into the track and prepares it.
    bool read(const std::string& block) {
        text = block;
        file.OpenBytes(reinterpret_cast<const unsigned char*>(text.data()), static_cast<uint32_t>(text.size()));
        DataTextReader reader(file, "keys.txt");
        // The result is stored first so that prepare also runs on an incomplete block; tests can
        // then inspect the keys that were kept.
        bool complete = track.readKeyframes(reader);
        track.prepare();
        return complete;
    }
};

TEST(KeyframeTrack, ReadsKeysUpToEndkeys) {
    TrackBench bench;
    // The loose text between keys is skipped without a fault, and the key at time 20 lies after
    // ENDKEYS, so two keys remain. Their x values are 1 and 2, from which prepare derives a
    // gradient of 1 in place of the 9 in the file.
    EXPECT_TRUE(bench.read("\r\n" + key(0, 1) + "some text\r\n" + key(10, 2, "freeze\r\ngradient V(9 9 9)\r\n") +
                           "ENDKEYS\r\n" + key(20, 3)));
    ASSERT_EQ(bench.track.size(), 2u);
    EXPECT_FALSE(bench.track[0].freeze);
    EXPECT_TRUE(bench.track[1].freeze);
    EXPECT_FLOAT_EQ(bench.track[1].time, 10.0f);
    EXPECT_FLOAT_EQ(bench.track[1].gradient.x, 1.0f) << "prepare replaces a gradient line";
    EXPECT_TRUE(bench.faults.faults.empty()) << bench.faults.all();
}

TEST(KeyframeTrack, KeywordsArePrefixes) {
    TrackBench bench;
    bench.read("keyframe\r\ntime 4\r\ntimeX 5\r\nposition V(1 2 3)\r\nendfoo\r\nposition V(7 7 7)\r\n" + key(9, 0) +
               "ENDKEYS");
    ASSERT_EQ(bench.track.size(), 2u);
    EXPECT_FLOAT_EQ(bench.track[0].time, 4.0f) << "timeX does not scan";
    EXPECT_FLOAT_EQ(bench.track[0].position.x, 1.0f) << "endfoo ends the key";
    EXPECT_TRUE(bench.faults.has("does not scan", 3)) << bench.faults.all();
}

TEST(KeyframeTrack, ABlockRunningToTheEndKeepsItsKeys) {
    TrackBench bench;
    // The data stops inside the second key, which is kept although its "end" never came. The noEnd
    // bench below covers the other case, a closed key with no ENDKEYS after it.
    EXPECT_FALSE(bench.read(key(0, 0) + "keyframe\r\ntime 5\r\n"));
    EXPECT_EQ(bench.track.size(), 2u);
    EXPECT_TRUE(bench.faults.has("without \"end\"")) << bench.faults.all();
    TrackBench noEnd;
    EXPECT_FALSE(noEnd.read(key(0, 0)));
    EXPECT_TRUE(noEnd.faults.has("without \"ENDKEYS\"")) << noEnd.faults.all();
}

TEST(KeyframeTrack, TwoKeysMoveUniformlyOnTheSegment) {
    TrackBench bench;
    bench.read(
        "keyframe\r\ntime 0\r\nposition V(0 0 0)\r\nquaternion Q(0 0 0 1)\r\nend\r\n"
        "keyframe\r\ntime 10\r\nposition V(30 0 0)\r\nquaternion Q(0 0.7071068 0 0.7071068)\r\nend\r\nENDKEYS");
    const Keyframe& a = bench.track[0];
    const Keyframe& b = bench.track[1];
    Quat third = slerp(a.orientation, b.orientation, 0.33333334f);
    Quat back = slerp(b.orientation, a.orientation, 0.33333334f);
    // The control orientations sit a third of the way along the arc from their own key towards the
    // other one.
    EXPECT_FLOAT_EQ(a.outControl.y, third.y);
    EXPECT_FLOAT_EQ(b.inControl.y, back.y);
    EXPECT_FLOAT_EQ(a.gradient.x, 30.0f);
    EXPECT_FLOAT_EQ(b.gradient.x, 30.0f);
    // x runs from 0 to 30 over 10 time units, so the expected positions are 7.5, 15 and 22.5.
    for (double t : {2.5, 5.0, 7.5})
        EXPECT_NEAR(bench.track.evaluateSegment(0, t).position.x, 3.0 * t, 1e-4) << t;
}

TEST(KeyframeTrack, SegmentChoice) {
    struct Case {
        const char* label;
        std::vector<float> times;
        double at;
        int camera;
        int object;
    };
    // The camera takes a segment from its start up to but not including its end, so time 10 gives
    // segment 1 and the last key gives -1. Objects accept both ends and the lowest match wins, so
    // time 10 gives 0 and time 20 gives 1. With times 0, 20, 10, 30, time 15 fits segments 0 and 2
    // and the first is chosen; 25 fits just the last.
    const Case cases[] = {
        {"inside", {0, 10, 20}, 5.0, 0, 0},
        {"on a key", {0, 10, 20}, 10.0, 1, 0},
        {"at the last key", {0, 10, 20}, 20.0, -1, 1},
        {"past the end", {0, 10, 20}, 21.0, -1, -1},
        {"before the first", {3, 10}, 1.0, -1, -1},
        {"times not rising, first bracket", {0, 20, 10, 30}, 15.0, 0, 0},
        {"times not rising, later bracket", {0, 20, 10, 30}, 25.0, 2, 2},
    };
    for (const Case& c : cases) {
        KeyframeTrack track;
        for (float t : c.times) {
            Keyframe k;
            k.time = t;
            track.append(k);
        }
        EXPECT_EQ(track.cameraSegment(c.at), c.camera) << c.label;
        EXPECT_EQ(track.objectSegment(c.at), c.object) << c.label;
    }
}

TEST(KeyframeTrack, ObjectEvaluation) {
    KeyframeTrack track;
    Vec3 p{5, 5, 5}, look, right;
    Quat q{0, 0, 0, 1};
    EXPECT_FALSE(track.evaluateObject(1.0, p, q, look, right)) << "empty";
    Keyframe single;
    single.time = 0;
    single.position = {1, 0, 0};
    single.orientation = {0, 0, 0, 1};
    track.append(single);
    EXPECT_FALSE(track.evaluateObject(0.0, p, q, look, right)) << "one key is never evaluated";
    Keyframe same = single;
    same.position = {2, 0, 0};
    // A segment of zero length must not lead to a division by zero: the later key's pose is
    // returned, and the look vector has to stay finite.
    track.append(same);  // equal times
    track.prepare();
    ASSERT_TRUE(track.evaluateObject(0.0, p, q, look, right));
    EXPECT_FLOAT_EQ(p.x, 2.0f) << "equal key times give the later key's pose";
    EXPECT_TRUE(std::isfinite(look.x));
}

}  // namespace
}  // namespace vantor

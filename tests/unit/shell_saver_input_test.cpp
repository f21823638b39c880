// The show's exit rules and its loop, driven by scripted input without a display.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "settings/Settings.h"
#include "shell/FrameClock.h"
#include "shell/MainLoop.h"
#include "shell/SaverInput.h"

namespace vantor {
namespace {

using platform::InputEvent;
using platform::InputKind;
using platform::MouseButton;

InputEvent key(InputKind kind, int code, bool systemKey = false) {
    InputEvent e;
    e.kind = kind;
    e.key = code;
    e.systemKey = systemKey;
    return e;
}
InputEvent keyDown(int code, bool systemKey = false) { return key(InputKind::KeyDown, code, systemKey); }
InputEvent keyUp(int code) { return key(InputKind::KeyUp, code); }
InputEvent button(MouseButton b) {
    InputEvent e;
    e.kind = InputKind::ButtonDown;
    e.button = b;
    return e;
}
InputEvent simple(InputKind kind) {
    InputEvent e;
    e.kind = kind;
    return e;
}
InputEvent move(int dx, int dy) {
    InputEvent e;
    e.kind = InputKind::MouseMove;
    e.offsetX = dx;
    e.offsetY = dy;
    return e;
}

// A counter that moves only when told: 1024 ticks a second, so that steps are exact in binary.
int64_t fakeCount = 0;
int64_t readFake() { return fakeCount; }
int64_t fakeFrequency() { return 1024; }

// Input arrives in batches: batch n is waiting before frame n is drawn.
class ScriptedHost : public MainLoopHost {
public:
    explicit ScriptedHost(std::vector<std::vector<InputEvent>> batches, int64_t ticksPerFrame = 16)
        : batches_(std::move(batches)), ticksPerFrame_(ticksPerFrame) {
        refill();
    }
    bool pollInput(InputEvent& event) override {
        if (waiting_.empty()) return false;
        event = waiting_.front();
        waiting_.pop_front();
        polledBeforeFrame.push_back(static_cast<int>(deltas.size()));
        return true;
    }
    bool terminationRequested() override { return terminateAtFrame >= 0 && static_cast<int>(deltas.size()) >= terminateAtFrame; }
    void centreCursor() override { ++recentred; }
    void drawFrame(double frameDelta) override {
        deltas.push_back(frameDelta);
        tickFrameRate();
        frameTiming.framesThisSecond++;
        fpsShown.push_back(frameTiming.framesPerSecond);
    }
    void swapBuffers() override {
        fakeCount += ticksPerFrame_;
        refill();
    }

    std::vector<double> deltas;
    std::vector<int> polledBeforeFrame;
    std::vector<int32_t> fpsShown;
    int recentred = 0;
    int terminateAtFrame = -1;

private:
    void refill() {
        if (next_ < batches_.size())
            for (const InputEvent& e : batches_[next_]) waiting_.push_back(e);
        ++next_;
    }
    std::vector<std::vector<InputEvent>> batches_;
    size_t next_ = 0;
    std::deque<InputEvent> waiting_;
    int64_t ticksPerFrame_;
};

class SaverLoopTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = setCounterSource({readFake, fakeFrequency});
        fakeCount = 0;
        initFrequency();
        frameTiming.frameClock.restart();
        frameTiming.fpsClock.restart();
        frameTiming.framesThisSecond = frameTiming.framesPerSecond = 0;
        settings = Settings();
        saverInput.reset(InputOwner::Show);
    }
    void TearDown() override { setCounterSource(previous_); }

    CounterSource previous_{};
};

struct ExitCase {
    const char* name;
    std::vector<InputEvent> input;  // waiting before the second frame
    bool mouseExit;
    InputOwner owner;
    bool ends;
};

TEST_F(SaverLoopTest, ExitRules) {
    const ExitCase cases[] = {
        {"any key", {keyDown('a')}, false, InputOwner::Show, true},
        {"space bar", {keyDown(platform::kSpaceKey)}, false, InputOwner::Show, true},
        {"key pressed and released between frames", {keyDown('q'), keyUp('q')}, false, InputOwner::Show, true},
        {"left click", {button(MouseButton::Left)}, false, InputOwner::Show, true},
        {"right click", {button(MouseButton::Right)}, false, InputOwner::Show, true},
        {"middle click", {button(MouseButton::Middle)}, false, InputOwner::Show, false},
        {"wheel", {simple(InputKind::Wheel)}, false, InputOwner::Show, false},
        {"F10, Alt, Alt+F4", {keyDown(200, true), keyDown(201, true), keyDown(180, true)}, false, InputOwner::Show, false},
        {"close request", {simple(InputKind::CloseRequest)}, false, InputOwner::Show, true},
        {"30 px right with MouseExit", {move(30, 0)}, true, InputOwner::Show, true},
        {"30 px down with MouseExit", {move(0, 30)}, true, InputOwner::Show, true},
        {"20 px right with MouseExit", {move(20, 0)}, true, InputOwner::Show, false},
        {"30 px left with MouseExit", {move(-30, 0)}, true, InputOwner::Show, false},
        {"30 px right and 30 up with MouseExit", {move(30, -30)}, true, InputOwner::Show, false},
        {"30 px right without MouseExit", {move(30, 0)}, false, InputOwner::Show, false},
        {"only the last move before a frame counts", {move(30, 0), move(0, 0)}, true, InputOwner::Show, false},
        {"a key in a window", {keyDown('a')}, false, InputOwner::Window, true},
        {"the mouse in a window", {move(30, 0)}, true, InputOwner::Window, false},
        {"a key in a host's window", {keyDown('a')}, false, InputOwner::Host, false},
        {"a click in a host's window", {button(MouseButton::Left)}, false, InputOwner::Host, false},
        {"the host closes", {simple(InputKind::CloseRequest)}, false, InputOwner::Host, true},
    };
    for (const ExitCase& c : cases) {
        SetUp();
        settings.MouseExit = c.mouseExit;
        saverInput.reset(c.owner);
        ScriptedHost host({{}, c.input});
        const long frames = runMainLoop(host, 5);
        // The frame in which an exit is found is still drawn; a close request ends before the next frame.
        const long expected = !c.ends ? 5 : c.input.back().kind == InputKind::CloseRequest ? 1 : 2;
        EXPECT_EQ(frames, expected) << c.name;
    }
}

TEST_F(SaverLoopTest, InputIsDrainedBeforeEachFrameAndTheCursorGoesBackAfterEveryMove) {
    // Input that waited through the loading screen is all handled before the first frame.
    ScriptedHost host({{move(10, 0), simple(InputKind::Wheel), move(0, 5)}, {}, {move(-3, 0)}});
    EXPECT_EQ(runMainLoop(host, 4), 4);
    EXPECT_EQ(host.polledBeforeFrame, (std::vector<int>{0, 0, 0, 2}));
    EXPECT_EQ(host.recentred, 2);
    // 0 + 5 * 0.3 from the first batch (the last move counts), then -3 * 0.3.
    EXPECT_FLOAT_EQ(saverInput.mouseTravel, 1.5f - 0.9f);
}

TEST_F(SaverLoopTest, AKeyDownBeforeTheLoopDoesNotCountUntilPressedAgain) {
    saverInput.keyState[0] = 1;  // entry 0 is cleared when the loop starts
    ScriptedHost host({{}, {}, {keyDown('x')}});
    EXPECT_EQ(runMainLoop(host, 10), 3);
}

TEST_F(SaverLoopTest, ASignalEndsTheLoopBeforeTheNextFrame) {
    ScriptedHost host({});
    host.terminateAtFrame = 3;
    EXPECT_EQ(runMainLoop(host), 3);
}

// Each frame's delta is the whole previous turn; the frame-rate window closes on the first frame
// after a full second and clears the mouse's travel when it does.
TEST_F(SaverLoopTest, FrameDeltasAndTheFrameRateWindow) {
    fakeCount = 32;  // the loop's first frame also spans what came before it since the clock's restart
    ScriptedHost host({}, 16);  // 64 frames a second
    saverInput.mouseTravel = 6.0f;
    settings.MouseExit = true;
    EXPECT_EQ(runMainLoop(host, 140), 140);
    EXPECT_DOUBLE_EQ(host.deltas[0], 32.0 / 1024);
    EXPECT_DOUBLE_EQ(host.deltas[1], 16.0 / 1024);
    // The window opened at count 0: frame k (from 0) starts at 32 + 16 k ticks.
    // It closes once more than 1024 ticks have passed: at frame 63, having counted frames 0-62.
    EXPECT_EQ(host.fpsShown[62], 0);
    EXPECT_EQ(host.fpsShown[63], 63);
    // Then a full window of steady frames: 64 or 65 shown, as the boundary falls.
    EXPECT_EQ(host.fpsShown[139], 65);
    EXPECT_EQ(saverInput.mouseTravel, 0.0f);
}

TEST(FrameClock, MeasureLeavesTheStartAndRestartMovesIt) {
    const CounterSource previous = setCounterSource({readFake, fakeFrequency});
    initFrequency();
    fakeCount = 1000;
    FrameClock clock;
    clock.restart();
    fakeCount += 512;
    EXPECT_DOUBLE_EQ(clock.measure(), 0.5);
    fakeCount += 512;
    EXPECT_DOUBLE_EQ(clock.measure(), 1.0);
    EXPECT_EQ(clock.lastCount, 1000);
    clock.restart();
    EXPECT_DOUBLE_EQ(clock.measure(), 0.0);
    setCounterSource(previous);
}

}  // namespace
}  // namespace vantor

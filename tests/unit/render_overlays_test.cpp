// The flat layers drawn for real on a headless context and read back: digit glyphs of the clock and the
// frame rate, fades, wide-screen bars and the loading screen.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <cmath>
#include <vector>

#include "assets/TextureUpload.h"
#include "math/Interpolation.h"
#include "render/AuthorLines.h"
#include "render/StrokeText.h"
#include "render/ClockOverlay.h"
#include "render/DigitGlyphs.h"
#include "render/FadeOverlay.h"
#include "render/LoadingScreen.h"
#include "render/OverlayResources.h"
#include "render/WideScreenBars.h"
#include "unit/HeadlessScreen.h"

namespace vantor {
namespace {

using testing::Screen;

// A digit sheet whose every cell is one flat shade of red, 16 * (cell + 1), so a pixel tells its cell.
GLuint makeCodedDigitSheet() {
    std::vector<unsigned char> rgb(256 * 256 * 3, 0);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const int rowFromTop = (255 - y) / 64;  // pixels are bottom row first
            const int cell = rowFromTop * 4 + x / 64;
            rgb[(static_cast<size_t>(y) * 256 + x) * 3] = static_cast<unsigned char>(16 * (cell + 1));
        }
    return uploadMipmappedTexture(3, GL_RGB, 256, 256, rgb.data());
}

GLuint makeFlatTexture(unsigned char r, unsigned char g, unsigned char b, unsigned char a = 255) {
    std::vector<unsigned char> rgba;
    for (int i = 0; i < 16 * 16; ++i) rgba.insert(rgba.end(), {r, g, b, a});
    return uploadMipmappedTexture(4, GL_RGBA, 16, 16, rgba.data());
}

class OverlayTest : public testing::HeadlessTest {
protected:
    // The cell whose glyph covers the pixel, -1 for none.
    int cellAt(double x, double y) const {
        const testing::Rgba c = at(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
        if (c.r < 8) return -1;
        return static_cast<int>(std::lround(c.r / 16.0)) - 1;
    }
    // Cells of the glyphs of `count` characters from `left` at `bottom`, `scale` pixels per unit, read at
    // the middle of each glyph's uncovered part.
    std::vector<int> cellsAt(double left, double bottom, int count, double scale) const {
        std::vector<int> cells;
        for (int i = 0; i < count; ++i) cells.push_back(cellAt((left + kDigitGlyphAdvance * i + 32) * scale, (bottom + 32) * scale));
        return cells;
    }
};

struct ClockCase {
    ClockTime time;
    bool hrs12;
    const char* text;
    std::vector<int> cells;
};

TEST(ClockTextTest, TwentyFourAndTwelveHourForms) {
    const ClockCase cases[] = {
        {{9, 5, 7}, false, "09:05:07", {}},       {{23, 59, 59}, false, "23:59:59", {}},
        {{0, 30, 0}, true, "12:30:00;", {}},     {{12, 0, 0}, true, "12:00:00<", {}},
        {{13, 7, 0}, true, "01:07:00<", {}},     {{11, 59, 59}, true, "11:59:59;", {}},
        {{0, 0, 0}, false, "00:00:00", {}},
    };
    for (const ClockCase& c : cases) {
        char text[16];
        formatClockText(c.time, c.hrs12, text);
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(OverlayTest, ClockGlyphsStandAtTheBottomRight) {
    const ClockCase cases[] = {
        {{9, 5, 7}, false, "", {0, 9, 10, 0, 5, 10, 0, 7}},
        {{13, 7, 0}, true, "", {0, 1, 10, 0, 7, 10, 0, 0, 12}},
        {{0, 30, 0}, true, "", {1, 2, 10, 3, 0, 10, 0, 0, 11}},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.hrs12 ? "12-hour" : "24-hour");
        open(Screen{800, 600});
        createDigitGlyphs(makeCodedDigitSheet());
        settings.Hrs12 = c.hrs12;
        glDisable(GL_BLEND);
        drawClock(c.time);
        const double left = c.hrs12 ? 370 : 420;
        EXPECT_EQ(cellsAt(left, 0, static_cast<int>(c.cells.size()), 1.0), c.cells);
        EXPECT_EQ(cellAt(left - 4, 32), -1);  // nothing left of the first glyph
        EXPECT_EQ(cellAt(400, 100), -1);      // nor above the clock
        shutdownOpenGL();
    }
}

TEST_F(OverlayTest, ClockKeepsItsShapeAndCornerOnAWideDisplay) {
    open(Screen{1920, 1080, true});
    createDigitGlyphs(makeCodedDigitSheet());
    drawClock(ClockTime{9, 5, 7});
    const double scale = 1080 / 600.0;  // square units: as tall as on a 4:3 screen of this height
    const double left = 1920 / scale - 380;  // as far from the right edge as on 4:3
    EXPECT_EQ(cellsAt(left, 0, 8, scale), (std::vector<int>{0, 9, 10, 0, 5, 10, 0, 7}));
    // The first glyph is as wide as it is high: 64 units each way.
    const int row = static_cast<int>(32 * scale);
    int lit = 0;
    for (int x = 0; x < 1920 && x < (left + kDigitGlyphAdvance) * scale; ++x) lit += at(x, row).r > 8 ? 1 : 0;
    EXPECT_NEAR(lit, kDigitGlyphAdvance * scale, 2);
    int litRows = 0;
    for (int y = 0; y < 400; ++y) litRows += at(static_cast<int>((left + 10) * scale), y).r > 8 ? 1 : 0;
    EXPECT_NEAR(litRows, 64 * scale, 2);
}

TEST_F(OverlayTest, FrameRateAtTheTopLeft) {
    open(Screen{800, 600});
    createDigitGlyphs(makeCodedDigitSheet());
    drawFrameRate(60);
    EXPECT_EQ(cellsAt(0, 540, 2, 1.0), (std::vector<int>{6, 0}));
    EXPECT_EQ(cellAt(400, 300), -1);
}

// The author's lines: stroke glyphs over a dark band from the top left, faults in red, and the standing
// state back afterwards.
TEST_F(OverlayTest, AuthorLinesStandAtTheTopLeftInStrokes) {
    open({900, 450});
    glClearColor(0.2f, 0.2f, 0.8f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    AuthorLines lines;
    lines.add("I");
    lines.add("worlds\\x.txt:3: bad", true);
    lines.add("");  // nothing to say adds no line
    ASSERT_EQ(lines.count, 2);
    drawAuthorLines(lines);
    const float glyph = authorLineHeight(), row = glyph * 1.8f, margin = glyph * 0.6f;
    const int middle = static_cast<int>(450 - row / 2);
    // "I": its stem at two units of four, its bars at the top and bottom only.
    const testing::Rgba stem = at(static_cast<int>(margin + glyph / 3), middle);
    EXPECT_GT(stem.r, 200);
    EXPECT_GT(stem.g, 180);
    EXPECT_LT(stem.b, 160) << "the camera line is yellow";
    const testing::Rgba beside = at(static_cast<int>(margin + glyph / 12), middle);
    EXPECT_LT(beside.b, 120) << "the band darkens the picture";
    EXPECT_LT(beside.r, 60) << "no stroke beside the stem";
    EXPECT_EQ(at(static_cast<int>(margin + 2 * glyph), middle).b, 204) << "the band ends after the text";
    // The fault line's band runs the width of its text, and its strokes are red.
    int red = 0;
    for (int x = 0; x < 300; ++x)
        for (int y = static_cast<int>(450 - 2 * row); y < static_cast<int>(450 - row); ++y) {
            const testing::Rgba c = at(x, y);
            if (c.r > 200 && c.g < 120) ++red;
        }
    EXPECT_GT(red, 50);
    EXPECT_EQ(at(450, 225).b, 204) << "the picture below the lines is untouched";
    // A line wider than the window goes on in the row below.
    glClear(GL_COLOR_BUFFER_BIT);
    AuthorLines wide;
    const std::string long200(200, 'I');
    wide.add(long200.c_str());
    drawAuthorLines(wide);
    EXPECT_GT(at(static_cast<int>(margin + glyph / 3), static_cast<int>(450 - row * 1.5f)).r, 200) << "second row";
    EXPECT_EQ(at(static_cast<int>(margin + glyph / 3), static_cast<int>(450 - row * 2.5f)).b, 204) << "no third";
    // A row ends between words: a number that would straddle the end goes whole to the next row.
    glClear(GL_COLOR_BUFFER_BIT);
    AuthorLines wrapped;
    const std::string words = std::string(100, 'I') + " 123456789";
    wrapped.add(words.c_str());
    drawAuthorLines(wrapped);
    EXPECT_GT(at(static_cast<int>(margin + glyph / 3), static_cast<int>(450 - row * 1.5f)).r, 200) << "the number starts row two";
    EXPECT_EQ(at(static_cast<int>(margin + strokeAdvance(glyph) * 103 + glyph / 3), middle).b, 204)
        << "no part of it ends row one";
    // Letters keep their case: "l" has its stem where "I" has it, "L" at its left edge.
    glClear(GL_COLOR_BUFFER_BIT);
    AuthorLines cased;
    cased.add("l");
    cased.add("L");
    drawAuthorLines(cased);
    EXPECT_GT(at(static_cast<int>(margin + glyph / 3), middle).r, 200) << "l";
    EXPECT_LT(at(static_cast<int>(margin + glyph / 3), static_cast<int>(middle - row)).r, 60) << "L is not drawn as l";
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST) && glIsEnabled(GL_LIGHTING) && glIsEnabled(GL_TEXTURE_2D));
    GLint source, destination;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE);
}

TEST_F(OverlayTest, NoDigitSheetDrawsNoClock) {
    open(Screen{800, 600});
    drawClock(ClockTime{9, 5, 7});
    drawFrameRate(60);
    EXPECT_EQ(cellAt(420 + 32, 32), -1);
    EXPECT_EQ(cellAt(32, 572), -1);
}

TEST_F(OverlayTest, FadeFromBlackHalfwayCoversHalfTheBand) {
    open(Screen{1024, 768, true});
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // "fback 0 5" at scene time 2.5: black at half opacity.
    SceneDirector director;
    director.fadeFromBlack = {0.0f, 5.0f};
    director.sceneTime = 2.5;
    FadeLayer layers[4];
    drawFades(layers, director.activeFades(layers));
    const testing::Rgba middle = at(512, 384);
    EXPECT_NEAR(middle.r, 128, 2);
    EXPECT_NEAR(middle.g, 128, 2);
    EXPECT_TRUE(testing::isBright(at(512, 50)));  // the rows of the bars are not the fade's
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLint destination = 0;
    glGetIntegerv(GL_BLEND_DST, &destination);
    EXPECT_EQ(destination, GL_ONE);
}

TEST_F(OverlayTest, BarsCoverExactlyTheRowsOutsideTheBand) {
    struct Case {
        int width, height;
        int bandBottom, bandTop;  // first row of the band, first row above it
    };
    const Case cases[] = {{1024, 768, 96, 672}, {1280, 1024, 128, 896}, {1680, 1050, 131, 918}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        open(Screen{c.width, c.height, true});
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_BLEND);
        drawWideScreenBars();
        for (int x : {0, c.width / 2, c.width - 1}) {
            EXPECT_TRUE(testing::isBlack(at(x, 0)));
            EXPECT_TRUE(testing::isBlack(at(x, c.bandBottom - 1)));
            EXPECT_TRUE(testing::isBright(at(x, c.bandBottom)));
            EXPECT_TRUE(testing::isBright(at(x, c.bandTop - 1)));
            EXPECT_TRUE(testing::isBlack(at(x, c.bandTop)));
            EXPECT_TRUE(testing::isBlack(at(x, c.height - 1)));
        }
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[1], c.bandBottom);
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST) && glIsEnabled(GL_LIGHTING) && glIsEnabled(GL_TEXTURE_2D));
        shutdownOpenGL();
    }
}

// Bounds of the pixels whose channel passes the threshold: left, bottom, right, top (inclusive).
std::array<int, 4> extentOf(const platform::HeadlessGlContext& context, int channel, int threshold) {
    glFinish();
    std::array<int, 4> box = {context.width(), context.height(), -1, -1};
    for (int y = 0; y < context.height(); ++y)
        for (int x = 0; x < context.width(); ++x)
            if (context.pixels()[(static_cast<size_t>(y) * context.width() + x) * 4 + channel] > threshold) {
                box[0] = std::min(box[0], x);
                box[1] = std::min(box[1], y);
                box[2] = std::max(box[2], x);
                box[3] = std::max(box[3], y);
            }
    return box;
}

TEST_F(OverlayTest, ProgressScreenCornerPiecesSpanTheirPixels) {
    open(Screen{1024, 768});
    overlayResources.corners[kCornerRightDown] = makeFlatTexture(0, 255, 0);
    drawProgressScreen();
    EXPECT_EQ(extentOf(*context_, 1, 128), (std::array<int, 4>{1024 - 256, 0, 1023, 127}));
}

TEST_F(OverlayTest, ProgressPictureKeepsItsProportionsInTheMiddle) {
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{800, 600}, Case{1280, 720}}) {
        SCOPED_TRACE(c.width);
        open(Screen{c.width, c.height});
        overlayResources.loadPicture = makeFlatTexture(255, 0, 0);
        drawProgressScreen();
        const double scale = c.height / 600.0;
        const std::array<int, 4> box = extentOf(*context_, 0, 128);
        EXPECT_NEAR(box[2] - box[0] + 1, 256 * scale, 1.5);
        EXPECT_NEAR(box[3] - box[1] + 1, 296 * scale, 1.5);
        EXPECT_NEAR((box[0] + box[2] + 1) / 2.0, c.width / 2.0, 1);
        EXPECT_NEAR((box[1] + box[3] + 1) / 2.0, c.height / 2.0, 1);
        shutdownOpenGL();
    }
}

TEST_F(OverlayTest, TimedLoadingScreenHalfwayGrowsTheGlowAndHalfWhitens) {
    open(Screen{800, 600});
    overlayResources.glowPicture = makeFlatTexture(255, 0, 0);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);  // as the progress screen leaves it
    drawTimedLoadingScreen(1.0);
    glClear(GL_COLOR_BUFFER_BIT);
    drawTimedLoadingScreen(2.0);
    EXPECT_FLOAT_EQ(overlayResources.loadingTimer, 3.0f);

    // Glow: red at opacity 0.5, then the white veil at 0.5 over everything.
    EXPECT_NEAR(at(5, 5).g, 128, 2);
    EXPECT_NEAR(at(400, 300).r, 128 / 2 + 128, 3);
    const float grow = easeInOut(0.5f, 0.0f, 0.2f);
    const std::array<int, 4> box = extentOf(*context_, 0, 160);
    EXPECT_NEAR(box[2] - box[0] + 1, 2 * (128 + 60 * grow), 1.5);
    EXPECT_NEAR(box[3] - box[1] + 1, 2 * (148 + 20 * grow), 1.5);
}

// Counts the swaps of the context it stands in for.
class SwapCounter : public platform::GlContext {
public:
    explicit SwapCounter(platform::GlContext& real) : real_(real) {}
    bool makeCurrent() override { return real_.makeCurrent(); }
    void swapBuffers() override {
        ++swaps;
        real_.swapBuffers();
    }
    void* procAddress(const char* name) override { return real_.procAddress(name); }
    bool hasSwapInterval() override { return false; }
    bool setSwapInterval(int) override { return false; }
    bool setGammaRamp(const platform::GammaRamp&) override { return false; }
    void restoreGammaRamp() override {}
    int width() const override { return real_.width(); }
    int height() const override { return real_.height(); }
    int swaps = 0;

private:
    platform::GlContext& real_;
};

double fakeSeconds = 0.0;
double fakeClock() { return fakeSeconds; }

TEST_F(OverlayTest, ProgressCountsEveryBlockAndShowsTheUnchangedPictureWhenARedrawIsDue) {
    open(Screen{800, 600});
    overlayResources.loadPicture = makeFlatTexture(0, 200, 0);
    struct Case {
        const char* what;
        bool starting;               // told the load starts, at 0
        std::vector<double> times;  // of the progress messages
        int swaps;
    };
    const double due = LoadingProgressScreen::kRedrawSeconds;
    const Case cases[] = {
        {"the first block is shown at once", false, {0.0}, 1},
        {"blocks in quick succession share a redraw", false, {0.0, 0.001, 0.002, due * 0.9}, 1},
        {"a redraw each time one is due", false, {0.0, due * 1.1, due * 1.5, due * 2.5, due * 5.0}, 4},
        {"the screen shows before the first block, which then waits its turn", true, {0.001, due * 1.1}, 2},
    };
    for (const Case& c : cases) {
        SwapCounter counter(*context_);
        LoadingProgressScreen screen(counter, fakeClock);
        glClear(GL_COLOR_BUFFER_BIT);
        fakeSeconds = 100.0;
        if (c.starting) screen.loadStarting();
        for (double t : c.times) {
            fakeSeconds = 100.0 + t;
            screen.objectLoaded();
        }
        EXPECT_EQ(screen.count(), static_cast<int>(c.times.size())) << c.what;
        EXPECT_EQ(counter.swaps, c.swaps) << c.what;
        EXPECT_EQ(at(400, 300).g, 200) << c.what;  // the picture is on the screen
    }
}

}  // namespace
}  // namespace vantor

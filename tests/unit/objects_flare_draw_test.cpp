// Flares drawn headless: the depth test at the source's pixel, the fades it drives, and the sprite and
// lens ghosts in window pixels.
#include <gtest/gtest.h>

#include "objects/Flare.h"
#include "unit/ObjectDrawBench.h"

namespace vantor {
namespace {

using testing::Screen;

class FlareDrawTest : public testing::ObjectDrawTest {
protected:
    Flare& flare(size_t index) {
        Flare* f = objectAt<Flare>(postPass_, index);
        EXPECT_NE(f, nullptr);
        static Flare none;
        return f != nullptr ? *f : none;
    }
};

TEST_F(FlareDrawTest, SourcesCountAsVisibleOnlyWhereNothingCoversThemInFront) {
    open(Screen{200, 150});
    load("blocker.txt", world_);
    load("flare_sources.txt", postPass_);
    drawFrame();
    struct Case {
        const char* source;
        bool visible;
    };
    const Case cases[] = {
        {"behind the blocking sphere", false},
        {"beside it", true},
        // Its mirror image in front would fall on the empty sky.
        {"env, behind the camera", false},
        // Five units out, nearer than the sphere, but an env source counts as infinitely far.
        {"env, its pixel covered by the sphere", false},
        {"env, over the empty sky", true},
    };
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(flare(i).sourceVisible, cases[i].visible) << cases[i].source;

    // Wide-screen: a source over the top bar is hidden although nothing is drawn there.
    open(Screen{200, 150, true});
    load("flare_rows.txt", postPass_);
    drawFrame();
    EXPECT_FALSE(flare(0).sourceVisible);
    EXPECT_TRUE(flare(1).sourceVisible);
}

TEST_F(FlareDrawTest, HiddenFlaresFadeOutAndVisibleOnesFadeInAtTheirRates) {
    open(Screen{200, 150});
    load("blocker.txt", world_);
    load("flare_sources.txt", postPass_);
    Flare& hidden = flare(0);  // "alpha 1 fade: 0.03 0.01": in at 1.8, out at 0.6 per second
    Flare& shown = flare(1);   // "alpha 0 fade: 0.03 0.01"
    drawFrame();
    const testing::Rgba lit = atPoint({0, 0, -100});  // the hidden flare's sprite lies over the sphere
    step(0.1);
    EXPECT_NEAR(hidden.intensity, 0.94f, 1e-5);
    EXPECT_NEAR(shown.intensity, 0.18f, 1e-5);
    for (int frame = 0; frame < 20; ++frame) {
        drawFrame();
        step(0.1);
    }
    EXPECT_FLOAT_EQ(hidden.intensity, 0.0f);
    EXPECT_FLOAT_EQ(shown.intensity, 1.0f);
    drawFrame();
    const testing::Rgba faded = atPoint({0, 0, -100});
    EXPECT_GT(lit.r, faded.r + 100);
    EXPECT_TRUE(testing::isBright(atPoint({40, 0, -200})));
}

TEST_F(FlareDrawTest, FocusBrightensTheSpriteAsTheCameraLooksTowardsTheSource) {
    open(Screen{800, 600});
    load("flare_focus.txt", postPass_);  // "focus 0.8)"
    drawFrame();
    struct Case {
        const char* source;
        int x, y;
        int brightness;
    };
    const Case cases[] = {
        {"straight ahead", 400, 300, 255},
        {"cos 0.9 off the view", 690, 300, 128},
        {"cos 0.85 off the view", 772, 300, 64},
        // Placed in the world with no offset: its direction from the camera counts.
        {"placed, cos 0.9 off the view", 400, 590, 128},
    };
    for (const Case& c : cases) EXPECT_NEAR(at(c.x, c.y).r, c.brightness, 8) << c.source;
}

TEST_F(FlareDrawTest, SpriteAndGhostsAreDrawnInWindowPixelsScaledToTheWidth) {
    // Sizes are written for an 800-pixel-wide screen: "size 50" is 64 pixels at 1024.
    open(Screen{1024, 768});
    load("flare_lens.txt", postPass_);
    drawFrame();
    // The source projects to (256, 384); the screen centre is (512, 384).
    struct Probe {
        const char* what;
        int x, y;
        int r, g, b;  // expected colour; -1: dark
    };
    const Probe probes[] = {
        {"sprite, near its top edge", 256, 384 + 60, 255, 255, 255},
        {"just above the sprite and ghost 0", 256, 384 + 70, -1, -1, -1},
        {"ghost 5, lens image 1 (blue), over ghost 4 (green)", 483, 384, 0, 25, 25},
        {"ghost 7, lens image 0 (red)", 611, 384, 25, 0, 0},
        {"ghost 9 at 1.8 times the way to the centre, lens image 2 (green)", 716, 384, 0, 25, 0},
        {"just beyond ghost 9's half-size of 25.6", 716, 384 + 28, -1, -1, -1},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        const testing::Rgba seen = at(p.x, p.y);
        if (p.r < 0) {
            EXPECT_TRUE(testing::isBlack(seen)) << seen.r << " " << seen.g << " " << seen.b;
            continue;
        }
        EXPECT_NEAR(seen.r, p.r, 6);
        EXPECT_NEAR(seen.g, p.g, 6);
        EXPECT_NEAR(seen.b, p.b, 6);
    }
    EXPECT_EQ(boundTexture(), flare(0).lensTextures[2]);

    // Ghosts whose lens image did not load are left out, not drawn as plain squares.
    open(Screen{1024, 768});
    load("flare_lens_missing.txt", postPass_);
    drawFrame();
    EXPECT_TRUE(testing::isBright(at(256, 384 + 60)));
    for (const Probe& p : probes) {
        if (p.x > 400) {
            EXPECT_TRUE(testing::isBlack(at(p.x, p.y))) << p.what;
        }
    }
}

}  // namespace
}  // namespace vantor

// One composed frame on a headless context: pass order, the state each object finds, the light, the
// per-frame copy of the world's lists, and the flat layers over the 3D band.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/TextureUpload.h"
#include "render/DigitGlyphs.h"
#include "render/FrameComposer.h"
#include "render/OverlayResources.h"
#include "scene/SceneObject.h"
#include "unit/HeadlessScreen.h"

namespace vantor {
namespace {

using testing::Screen;

struct StateSeen {
    bool depthTest, lighting, light0, light1, alphaTest, blend, texture, fog;
    GLint blendSource, blendDestination;
    GLfloat modelView[16];
};

// Records when it is drawn and what GL state it finds.
class ProbeObject : public SceneObject {
public:
    ProbeObject(const char* label, std::string& order) : order_(order) { snprintf(name, sizeof name, "%s", label); }
    void Draw(const Camera&) override {
        order_ += name;
        order_ += ' ';
        seen.depthTest = glIsEnabled(GL_DEPTH_TEST);
        seen.lighting = glIsEnabled(GL_LIGHTING);
        seen.light0 = glIsEnabled(GL_LIGHT0);
        seen.light1 = glIsEnabled(GL_LIGHT1);
        seen.alphaTest = glIsEnabled(GL_ALPHA_TEST);
        seen.blend = glIsEnabled(GL_BLEND);
        seen.texture = glIsEnabled(GL_TEXTURE_2D);
        seen.fog = glIsEnabled(GL_FOG);
        glGetIntegerv(GL_BLEND_SRC, &seen.blendSource);
        glGetIntegerv(GL_BLEND_DST, &seen.blendDestination);
        glGetFloatv(GL_MODELVIEW_MATRIX, seen.modelView);
        glGetLightfv(GL_LIGHT1, GL_POSITION, light1);
    }
    void Update(double) override {}

    StateSeen seen{};
    GLfloat light1[4] = {};

private:
    std::string& order_;
};

// Fills the whole view with white: the flat layers then show against it.
class WhiteWall : public SceneObject {
public:
    void Draw(const Camera&) override {
        glPushAttrib(GL_ENABLE_BIT);
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_DEPTH_TEST);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glColor4f(1, 1, 1, 1);
        glRectf(-1, -1, 1, 1);
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopAttrib();
    }
    void Update(double) override {}
};

class CountingFrameRate : public FrameRateWindow {
public:
    void tick() override { ++ticks; }
    void countFrame() override { ++frames; }
    int32_t framesPerSecond() const override { return 60; }
    int ticks = 0;
    int frames = 0;
};

class FrameComposerTest : public testing::HeadlessTest {
protected:
    CountingFrameRate frameRate_;
};

TEST_F(FrameComposerTest, PassesRunInOrderWithTheStandingState) {
    open(Screen{320, 240});
    std::string order;
    ProbeObject first("first", order), world("world", order), dynamic("dynamic", order), post("post", order),
        dust("dust", order);
    ObjectRegistry firstPass, worldObjects, dynamicObjects, postPass;
    firstPass.Append(&first);
    worldObjects.Append(&world);
    dynamicObjects.Append(&dynamic);
    postPass.Append(&post);
    Camera camera;
    camera.eyePoint = {10, 20, 30};
    camera.viewDirection = {1, 0, 0};
    camera.upVector = {0, 0, 1};

    FrameSources sources;
    sources.firstPass = &firstPass;
    sources.worldObjects = &worldObjects;
    sources.dynamicObjects = &dynamicObjects;
    sources.postPass = &postPass;
    sources.camera = &camera;
    sources.spaceDust = &dust;
    sources.spaceDustEnabled = true;
    composeFrame(sources, frameRate_);
    EXPECT_EQ(order, "first world dynamic post dust ");
    EXPECT_EQ(frameRate_.ticks, 1);
    EXPECT_EQ(frameRate_.frames, 1);

    for (const ProbeObject* object : {&first, &world, &dynamic, &post}) {
        SCOPED_TRACE(object->name);
        const StateSeen& s = object->seen;
        EXPECT_TRUE(s.depthTest && s.lighting && s.light1 && s.alphaTest && s.blend && s.texture);
        EXPECT_FALSE(s.light0 || s.fog);
        EXPECT_EQ(s.blendSource, GL_SRC_ALPHA);
        EXPECT_EQ(s.blendDestination, GL_ONE);
    }
    // The camera's look-at: the eye maps to the origin, looking down -z with +z of the world up.
    const GLfloat* m = world.seen.modelView;
    auto eyeSpace = [m](float x, float y, float z, int row) { return m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row]; };
    EXPECT_NEAR(eyeSpace(10, 20, 30, 0), 0, 1e-3);
    EXPECT_NEAR(eyeSpace(10, 20, 30, 2), 0, 1e-3);
    EXPECT_NEAR(eyeSpace(11, 20, 30, 2), -1, 1e-3);  // one unit along the view direction
    EXPECT_NEAR(eyeSpace(10, 20, 31, 1), 1, 1e-3);   // up
    // Light 1 in eye coordinates is the world point (0, 0, 99900) seen through the camera.
    EXPECT_NEAR(world.light1[0], eyeSpace(0, 0, 99900, 0), 0.5);
    EXPECT_NEAR(world.light1[1], eyeSpace(0, 0, 99900, 1), 0.5);
    EXPECT_NEAR(world.light1[2], eyeSpace(0, 0, 99900, 2), 0.5);

    // Without the dust, and with the dust switched off for the scene, it is not drawn.
    order.clear();
    sources.spaceDustEnabled = false;
    composeFrame(sources, frameRate_);
    EXPECT_EQ(order, "first world dynamic post ");
}

TEST_F(FrameComposerTest, NoActiveWorldOnlyClears) {
    open(Screen{64, 64});
    glClearColor(0, 0, 0, 0);
    settings.ShowFPS = settings.ShowClock = true;
    FrameSources sources;
    Camera camera;
    sources.camera = &camera;
    composeFrame(sources, frameRate_);
    EXPECT_EQ(frameRate_.ticks, 0);
    EXPECT_EQ(frameRate_.frames, 0);
    EXPECT_TRUE(testing::isBlack(at(32, 32)));
}

TEST_F(FrameComposerTest, FadesStayInTheBandAndNeverCoverTheClockOrTheBars) {
    for (bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide-screen" : "full screen");
        open(Screen{1024, 768, wide});
        settings.ShowClock = true;
        settings.ShowFPS = true;
        std::vector<unsigned char> white(256 * 256 * 3, 255);
        createDigitGlyphs(uploadMipmappedTexture(3, GL_RGB, 256, 256, white.data()));
        WhiteWall wall;
        ObjectRegistry world;
        world.Append(&wall);
        Camera camera;
        const ClockTime nine{9, 5, 7};
        FrameSources sources;
        sources.worldObjects = &world;
        sources.camera = &camera;
        sources.clockTime = &nine;
        sources.fades[0] = {0.0f, 1.0f};  // fully black
        sources.fadeCount = 1;
        composeFrame(sources, frameRate_);

        EXPECT_TRUE(testing::isBlack(at(300, 384)));  // the band, faded out
        if (wide) {
            EXPECT_TRUE(testing::isBlack(at(300, 95)));   // the bottom bar's top row
            EXPECT_TRUE(testing::isBlack(at(300, 672)));  // the top bar's bottom row
        }
        // The clock's first glyph, bottom right (420 of 800 units across at 1.28 pixels per unit), and the
        // frame rate's, top left: drawn after the fade, over it and over the bars.
        EXPECT_TRUE(testing::isBright(at(static_cast<int>((420 + 32) * 1.28), 20)));
        EXPECT_TRUE(testing::isBright(at(20, static_cast<int>((540 + 32) * 1.28))));

        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[1], wide ? 96 : 0);
        EXPECT_EQ(viewport[3], wide ? 576 : 768);
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        GLint destination = 0;
        glGetIntegerv(GL_BLEND_DST, &destination);
        EXPECT_EQ(destination, GL_ONE);
        shutdownOpenGL();
    }
}

}  // namespace
}  // namespace vantor

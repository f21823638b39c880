// The fog of scene files reaches GL through the director's fog output, and a later context gets the
// kept parameters.
#include "platform/OpenGl.h"
#include <gtest/gtest.h>

#include "HeadlessScreen.h"
#include "SceneTestSupport.h"
#include "motion/SceneDirector.h"
#include "render/GlFogOutput.h"

namespace vantor {
namespace {

// Wraps the given lines in the smallest scene the tests load: a header, two keyframes at times 0
// and 9 with the same rotation, and the end. The lines must bring their own "\r\n", since
// KEYFRAMES follows them directly.
std::string sceneWith(const char* lines) {
    return std::string("scene\r\n") + lines +
           "KEYFRAMES\r\nkeyframe\r\ntime 0\r\nquaternion Q(0 0 0 1)\r\nend\r\nkeyframe\r\ntime 9\r\n"
           "quaternion Q(0 0 0 1)\r\nend\r\nENDKEYS\r\nend";
}

class FogOutputTest : public testing::HeadlessTest {
protected:
    // Each call puts its text under the same file name before loading, so a later play is a new
    // scene on the same director and on the GL state the earlier one left.
    void play(const char* lines) {
        data.add("s\\a.txt", sceneWith(lines));
        snprintf(director.sceneDirectory, sizeof director.sceneDirectory, "s\\");
        snprintf(director.nextSceneName, sizeof director.nextSceneName, "a.txt");
        director.loadScene();
    }
    // The buffer has room for four values because glGetFloatv writes as many as the name has; a
    // scalar such as GL_FOG_START fills only the first.
    static float fogValue(GLenum name) {
        GLfloat value[4] = {};
        glGetFloatv(name, value);
        return value[0];
    }
    static float fogGreen() {
        GLfloat color[4] = {};
        glGetFloatv(GL_FOG_COLOR, color);
        return color[1];
    }
    static GLint fogMode() {
        GLint mode = 0;
        glGetIntegerv(GL_FOG_MODE, &mode);
        return mode;
    }

    test::MemoryData data;
    WorldCatalogue worlds;
    ObjectRegistry dynamicObjects;
    SceneDirector director;
    GlFogOutput fog;
};

TEST_F(FogOutputTest, SceneLinesSetGlFog) {
    open({});
    director.attach(worlds, dynamicObjects);
    // Set before the first play: the output carries a scene's fog to GL while it loads.
    director.fogOutput = &fog;
    // Three different colour channels, so a swapped order could not yield the expected green of
    // 0.5.
    play("linefog 10 500\r\nfogcolor V(1 0.5 0.25)\r\n");
    EXPECT_EQ(fogMode(), GL_LINEAR);
    EXPECT_FLOAT_EQ(fogValue(GL_FOG_START), 10.0f);
    EXPECT_FLOAT_EQ(fogValue(GL_FOG_END), 500.0f);
    EXPECT_FLOAT_EQ(fogGreen(), 0.5f);
    EXPECT_FALSE(glIsEnabled(GL_FOG)) << "fog is switched on only around a mesh";
    play("expfog 0.002\r\n");
    EXPECT_EQ(fogMode(), GL_EXP);
    EXPECT_FLOAT_EQ(fogValue(GL_FOG_DENSITY), 0.002f);
    // The leading slashes turn the line into a comment, so this scene has no fog: the director's
    // flag clears, while GL still holds the exponential mode of the scene before.
    play("//linefog 0 1\r\n");
    EXPECT_FALSE(director.fogEnabled);
    EXPECT_EQ(fogMode(), GL_EXP) << "GL keeps the last fog a scene set";
}

TEST_F(FogOutputTest, AFreshContextTakesTheKeptParameters) {
    director.attach(worlds, dynamicObjects);
    play("linefog 20 300\r\nfogcolor V(0 1 0)\r\n");  // no context, no output: only kept
    open({});
    // The scene was loaded before the context existed, so GL still has its defaults here; linear
    // mode, 20 and 300 can only come from the parameters the director kept.
    applyFogParameters(director.fog);
    EXPECT_EQ(fogMode(), GL_LINEAR);
    EXPECT_FLOAT_EQ(fogValue(GL_FOG_START), 20.0f);
    EXPECT_FLOAT_EQ(fogValue(GL_FOG_END), 300.0f);
    EXPECT_FLOAT_EQ(fogGreen(), 1.0f);
}

}  // namespace
}  // namespace vantor

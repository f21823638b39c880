// The fixed GL state, the 3D view's projection and viewport, the extension probe and the gamma ramp,
// on a real headless context.
#include "platform/OpenGl.h"
#include <gtest/gtest.h>

#include <cmath>

#include "assets/GlExtensions.h"
#include "render/GammaRamp.h"
#include "unit/HeadlessScreen.h"

namespace vantor {
namespace {

using testing::Screen;

class OpenGlSetupTest : public ::testing::Test {
protected:
    // Also runs after the tests that shut down at the end of each loop round, so shutdownOpenGL
    // has to bear being called twice.
    void TearDown() override { shutdownOpenGL(); }
};

TEST_F(OpenGlSetupTest, LeavesTheFixedStateOfEveryFrame) {
    auto context = testing::makeScreen(Screen{});
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(initOpenGL(*context));

    struct Capability {
        GLenum cap;
        bool enabled;
    };
    // Lights 0 and 2 are expected off although some of their parameters are checked further down:
    // start-up configures them without switching them on.
    const Capability capabilities[] = {
        {GL_ALPHA_TEST, true}, {GL_DEPTH_TEST, true}, {GL_LIGHTING, true}, {GL_LIGHT1, true},
        {GL_BLEND, true},      {GL_TEXTURE_2D, true}, {GL_NORMALIZE, true}, {GL_LIGHT0, false},
        {GL_LIGHT2, false},    {GL_FOG, false},       {GL_CULL_FACE, false},
    };
    for (const Capability& c : capabilities) EXPECT_EQ(glIsEnabled(c.cap) == GL_TRUE, c.enabled) << "capability " << std::hex << c.cap;

    GLint value = 0;
    glGetIntegerv(GL_BLEND_SRC, &value);
    EXPECT_EQ(value, GL_SRC_ALPHA);
    glGetIntegerv(GL_BLEND_DST, &value);
    // Source alpha with one is additive blending: a drawn colour is scaled by its alpha and added
    // to what is there, so nothing drawn this way can darken the picture.
    EXPECT_EQ(value, GL_ONE);
    glGetIntegerv(GL_PERSPECTIVE_CORRECTION_HINT, &value);
    EXPECT_EQ(value, GL_NICEST);
    glGetIntegerv(GL_LIGHT_MODEL_COLOR_CONTROL, &value);
    // Keeps the highlight out of the texture stage: it is added after texturing, so a dark texture
    // does not swallow it.
    EXPECT_EQ(value, GL_SEPARATE_SPECULAR_COLOR);
    glGetIntegerv(GL_MATRIX_MODE, &value);
    EXPECT_EQ(value, GL_MODELVIEW);

    GLfloat f[4] = {};
    glGetFloatv(GL_LINE_WIDTH, f);
    EXPECT_FLOAT_EQ(f[0], 1.0f);
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, f);
    // Index 3 is the alpha of the ambient colour, which GL would otherwise leave at 1.
    EXPECT_FLOAT_EQ(f[3], 0.1f);
    glGetLightfv(GL_LIGHT1, GL_POSITION, f);
    // GL stores a light's position already transformed by the modelview matrix of the moment it
    // was set, so this is the z in eye coordinates.
    EXPECT_FLOAT_EQ(f[2], 9100.0f);
    glGetLightfv(GL_LIGHT1, GL_SPECULAR, f);
    // Colour parts are not negative here, so a sum of zero means that red, green and blue are each
    // zero.
    EXPECT_FLOAT_EQ(f[0] + f[1] + f[2], 0.0f);
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, f);
    EXPECT_FLOAT_EQ(f[0], 0.3f);
    glGetLightfv(GL_LIGHT0, GL_SPOT_CUTOFF, f);
    EXPECT_FLOAT_EQ(f[0], 60.0f);
    glGetLightfv(GL_LIGHT0, GL_SPOT_EXPONENT, f);
    EXPECT_FLOAT_EQ(f[0], 3.0f);
    glGetLightfv(GL_LIGHT2, GL_LINEAR_ATTENUATION, f);
    EXPECT_FLOAT_EQ(f[0], 0.006f);

    GLfloat modelView[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    // In a 4x4 matrix stored as 16 values the diagonal sits at 0, 5, 10 and 15, the multiples of
    // 5: this checks for the identity.
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(modelView[i], i % 5 == 0 ? 1.0f : 0.0f);

    // A white square straight ahead, lit head-on by light 1 behind the eye, comes out lit and additive.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a texture the colour comes from the lighting alone, and blending adds it to the
    // cleared background. At depth 50 a frustum of half height 1 at near plane 2 is 25 high each
    // way, so a square of half size 10 covers the centre and leaves the corner pixel black.
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glVertex3f(-10, -10, -50);
    glVertex3f(10, -10, -50);
    glVertex3f(10, 10, -50);
    glVertex3f(-10, 10, -50);
    glEnd();
    EXPECT_GT(testing::pixelAt(*context, 400, 300).r, 200);
    EXPECT_TRUE(testing::isBlack(testing::pixelAt(*context, 5, 5)));
}

// What one screen must give: the viewport as x, y, width and height, and the frustum by its near
// distance and its half extents on that plane. The far plane is not part of a case.
struct ViewCase {
    const char* name;
    Screen screen;
    GLint viewport[4];
    double nearPlane;
    double halfWidthAtNear;
    double halfHeightAtNear;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.name; }

class MainViewTest : public OpenGlSetupTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(MainViewTest, ViewportAndFrustumFollowTheScreen) {
    const ViewCase& c = GetParam();
    auto context = testing::makeScreen(c.screen);
    ASSERT_NE(context, nullptr);
    initOpenGL(*context);

    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(viewport[i], c.viewport[i]) << "viewport[" << i << "]";

    // glFrustum's matrix: m0 = 2n/(r-l), m5 = 2n/(t-b), m10 = -(f+n)/(f-n), m14 = -2fn/(f-n).
    GLdouble m[16];
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    // m10 - 1 equals -2f/(f-n), so the quotient leaves n whatever the far plane is. With n = 2 and
    // f = 10: m10 = -1.5, m14 = -5, and -5 / -2.5 = 2. Dividing n by m0 or m5 then gives (r-l)/2
    // and (t-b)/2, the half extents.
    const double nearPlane = m[14] / (m[10] - 1.0);
    EXPECT_NEAR(nearPlane, c.nearPlane, 1e-3);
    EXPECT_NEAR(nearPlane / m[0], c.halfWidthAtNear, 1e-4);
    EXPECT_NEAR(nearPlane / m[5], c.halfHeightAtNear, 1e-4);
}

// On a wide screen the band takes three quarters of the height, centred: 768 gives 576 rows with
// 96 below. Its half height is 0.9 and the half width follows the band's shape, 0.9 * 1024 / 576 =
// 1.6. With 16 depth bits the near plane and both half extents grow fourfold, so the field of view
// stays the same.
INSTANTIATE_TEST_SUITE_P(
    Screens, MainViewTest,
    ::testing::Values(ViewCase{"FourToThree", {800, 600, false, 32, false}, {0, 0, 800, 600}, 2.0, 1.3333334, 1.0},
                      ViewCase{"WideAt1024x768", {1024, 768, true, 32, false}, {0, 96, 1024, 576}, 2.0, 1.6, 0.9},
                      ViewCase{"WideAt1920x1080", {1920, 1080, true, 32, false}, {0, 135, 1920, 810}, 2.0, 0.9 * 1920 / 810.0, 0.9},
                      ViewCase{"Depth16MovesTheNearPlaneOut", {800, 600, false, 16, false}, {0, 0, 800, 600}, 8.0, 4 * 1.3333334, 4.0}),
    [](const ::testing::TestParamInfo<ViewCase>& param) { return std::string(param.param.name); });

// Width and height in pixels of what is not black.
void litExtent(const platform::HeadlessGlContext& context, int& width, int& height) {
    // Drawing must be complete before the pixel memory is read directly.
    glFinish();
    // Starts as an inverted box that the first lit pixel turns into a real one. If nothing is lit,
    // both results come out negative, for example -1080 for the height, and fail the caller's
    // lower bound.
    int minX = context.width(), maxX = -1, minY = context.height(), maxY = -1;
    for (int y = 0; y < context.height(); ++y)
        for (int x = 0; x < context.width(); ++x) {
            // Four bytes per pixel, row by row. Only red is compared, with 128 as the limit, so
            // the shape must be drawn in a colour with strong red, and faint pixels at its edge do
            // not count.
            const unsigned char* p = context.pixels() + (static_cast<size_t>(y) * context.width() + x) * 4;
            if (p[0] < 128) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    width = maxX - minX + 1;
    height = maxY - minY + 1;
}

TEST_F(OpenGlSetupTest, SphereStaysRoundOnAWideDisplay) {
    auto context = testing::makeScreen(Screen{1920, 1080, true, 32, false});
    ASSERT_NE(context, nullptr);
    initOpenGL(*context);
    // With lighting and texturing off the sphere is plain white, which litExtent can tell from the
    // background.
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3f(1, 1, 1);
    // Works directly on the modelview matrix because initOpenGL leaves that mode selected, with
    // the identity loaded.
    glTranslatef(0, 0, -40);
    GLUquadric* quadric = gluNewQuadric();
    gluSphere(quadric, 10, 48, 48);
    gluDeleteQuadric(quadric);
    int width = 0, height = 0;
    litExtent(*context, width, height);
    // The sphere should be about 465 pixels high, and the bound rules out an empty or tiny
    // picture. A half width of 1.333 in place of 2.133 at the near plane would stretch it to about
    // 744 pixels across, far beyond the tolerance of 3 below.
    EXPECT_GT(height, 300);
    EXPECT_NEAR(width, height, 3);
}

TEST_F(OpenGlSetupTest, ProbesMultiTextureAndLogsTheDriver) {
    for (bool without : {false, true}) {
        SCOPED_TRACE(without ? "driver without multitexture" : "driver with multitexture");
        // Created before initOpenGL and anew in each round, so the text holds this start-up's
        // messages from the first one on.
        testing::LogCapture log;
        auto context = testing::makeScreen(Screen{64, 64, false, 32, without});
        ASSERT_NE(context, nullptr);
        initOpenGL(*context);
        EXPECT_EQ(settings.MultiTexture, !without);
        EXPECT_EQ(glExtensions.multiTexCoord2f != nullptr, !without);
        const std::string& text = log.text();
        const std::string vendor = std::string("Vendor: ") + reinterpret_cast<const char*>(glGetString(GL_VENDOR)) + "\n";
        // rfind with position 0 can match only at the start, so this asks whether the log begins
        // with the vendor line.
        EXPECT_EQ(text.rfind(vendor, 0), 0u) << text.substr(0, 80);
        EXPECT_NE(text.find("\nOpenGL version "), std::string::npos);
        const std::string extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        EXPECT_NE(text.find("\nSupported extension: " + extensions + "\n\n"), std::string::npos);
        // The ending fixes the order of the last steps: multitexture, then swap interval, then
        // gamma, with nothing logged after it.
        const std::string tail = without ? "Init multitexture extension ... multitexture unsupported!/nSet swap interval...Set gamma ..."
                                         : "Init multitexture extension ...Set swap interval...Set gamma ...";
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
        // Shuts down while this round's context still exists; it is destroyed at the closing
        // brace.
        shutdownOpenGL();
    }
}

// A driver with swap control: the headless context, but the interval it is asked for is kept.
class SwapControlContext : public platform::GlContext {
public:
    // Keeps a reference without owning it, so the wrapped context has to outlive this one.
    explicit SwapControlContext(platform::GlContext& inner) : inner_(inner) {}
    bool makeCurrent() override { return inner_.makeCurrent(); }
    void swapBuffers() override { inner_.swapBuffers(); }
    void* procAddress(const char* name) override { return inner_.procAddress(name); }
    bool hasSwapInterval() override { return true; }
    // Records the request and reports success without passing it on.
    bool setSwapInterval(int value) override {
        interval = value;
        return true;
    }
    bool setGammaRamp(const platform::GammaRamp& ramp) override { return inner_.setGammaRamp(ramp); }
    void restoreGammaRamp() override { inner_.restoreGammaRamp(); }
    int width() const override { return inner_.width(); }
    int height() const override { return inner_.height(); }

    // Neither 0 nor 1, so a start-up that never sets the interval fails in both rounds.
    int interval = -1;

private:
    platform::GlContext& inner_;
};

TEST_F(OpenGlSetupTest, SwapIntervalFollowsVSync) {
    for (bool vsync : {true, false}) {
        auto headless = testing::makeScreen(Screen{64, 64});
        ASSERT_NE(headless, nullptr);
        SwapControlContext context(*headless);
        // Set before initOpenGL, which applies it. With VSync off an explicit 0 is still expected,
        // not merely the absence of a call.
        settings.VSync = vsync;
        initOpenGL(context);
        EXPECT_EQ(context.interval, vsync ? 1 : 0);
        shutdownOpenGL();
    }
}

TEST(GammaRampTest, EntriesFollowTheExponent) {
    struct Case {
        uint32_t gamma;
        float exponent;
        int index;
        uint16_t entry;
    };
    // The cases fit an exponent of 1.5 - gamma / 100 and an entry of 65536 * (index / 256) ^
    // exponent. Gamma 0 gives 1.5, and index 64 is a quarter: 0.25 ^ 1.5 = 0.125, so 8192.
    // Dividing by 256 makes the last linear entry 65280, which still fits 16 bits.
    const Case cases[] = {
        {100, 0.5f, 64, 32768}, {50, 1.0f, 1, 256}, {50, 1.0f, 255, 65280}, {0, 1.5f, 64, 8192},
        {100, 0.5f, 0, 0},      {1000, 0.5f, 64, 32768},  // beyond the slider's range counts as its end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gamma);
        const float exponent = gammaExponent(c.gamma);
        EXPECT_FLOAT_EQ(exponent, c.exponent);
        platform::GammaRamp ramp;
        computeGammaRamp(exponent, exponent, exponent, ramp);
        EXPECT_EQ(ramp.red[c.index], c.entry);
        EXPECT_EQ(ramp.green[c.index], c.entry);
        EXPECT_EQ(ramp.blue[c.index], c.entry);
    }
}

TEST_F(OpenGlSetupTest, TheDisplaysOwnRampComesBackAtShutdown) {
    for (bool defGamma : {false, true}) {
        SCOPED_TRACE(defGamma ? "DefGamma set" : "DefGamma clear");
        auto context = testing::makeScreen(Screen{64, 64});
        ASSERT_NE(context, nullptr);
        // A calibrated display: not the linear ramp.
        platform::GammaRamp calibrated;
        // Three different exponents, so a restore that mixed up the channels would also show.
        computeGammaRamp(0.8f, 0.9f, 1.1f, calibrated);
        // Must be in place before initOpenGL, as it stands for the ramp the display had before the
        // program started.
        context->displayRamp = calibrated;
        settings.DefGamma = defGamma;
        settings.Gamma = 100;

        initOpenGL(*context);
        // Gamma 100 means exponent 0.5, so entry 64 becomes 32768 when the program sets its own
        // ramp; with DefGamma the display's ramp is left alone.
        EXPECT_EQ(context->displayRamp.red[64], defGamma ? calibrated.red[64] : 32768);
        settings.DefGamma = !defGamma;  // what shutdown does follows what start-up did, not the setting now
        shutdownOpenGL();
        // Compares the whole ramp, where the check after start-up looked at a single red entry.
        EXPECT_EQ(memcmp(&context->displayRamp, &calibrated, sizeof calibrated), 0);
    }
}

}  // namespace
}  // namespace vantor

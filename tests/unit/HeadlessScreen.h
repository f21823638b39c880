#pragma once
// Test helper: a headless GL context of a given screen size, with the settings a saver would derive for it.
#include "platform/OpenGl.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/DiagnosticLog.h"
#include "platform/HeadlessGlContext.h"
#include "render/OpenGlSetup.h"
#include "render/OverlayResources.h"
#include "settings/Settings.h"
#include "shell/DisplayGeometry.h"

namespace vantor::testing {

struct Screen {
    int width = 800;
    int height = 600;
    bool wideScreen = false;
    uint32_t depth = 32;
    bool withoutMultiTexture = false;
};

// The settings of a saver on that display, viewport rows and frustum factors derived as start-up does.
inline void applyScreenSettings(const Screen& screen) {
    settings = Settings{};
    settings.Width = static_cast<uint32_t>(screen.width);
    settings.Height = static_cast<uint32_t>(screen.height);
    settings.Depth = screen.depth;
    settings.WideScreen = screen.wideScreen;
    settings.DefGamma = true;
    settings.Gamma = 50;
    deriveDisplayValues(settings);
}

// A context made current; initOpenGL is left to the test (settings may still change before it).
inline std::unique_ptr<platform::HeadlessGlContext> makeScreen(const Screen& screen) {
    applyScreenSettings(screen);
    platform::HeadlessOptions options;
    options.width = screen.width;
    options.height = screen.height;
    options.withoutMultiTexture = screen.withoutMultiTexture;
    return platform::createHeadlessGlContext(options);
}

struct Rgba {
    int r, g, b, a;
};

inline Rgba pixelAt(const platform::HeadlessGlContext& context, int x, int y) {
    glFinish();
    const unsigned char* p = context.pixels() + (static_cast<size_t>(y) * static_cast<size_t>(context.width()) + static_cast<size_t>(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Every level of a texture as the GL holds it, as RGB; none for name 0.
inline std::vector<std::vector<unsigned char>> textureLevels(GLuint name) {
    std::vector<std::vector<unsigned char>> levels;
    if (name == 0) return levels;
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (int level = 0;; ++level) {
        GLint width = 0, height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
        if (width == 0 || height == 0) return levels;
        levels.emplace_back(static_cast<size_t>(width) * height * 3);
        glGetTexImage(GL_TEXTURE_2D, level, GL_RGB, GL_UNSIGNED_BYTE, levels.back().data());
    }
}

inline bool isBlack(const Rgba& c) { return c.r < 8 && c.g < 8 && c.b < 8; }
inline bool isBright(const Rgba& c) { return c.r > 200 && c.g > 200 && c.b > 200; }

// A test drawing on its own headless screen: open() makes it and sets GL up as the show does.
class HeadlessTest : public ::testing::Test {
protected:
    void open(const Screen& screen) {
        context_ = makeScreen(screen);
        ASSERT_NE(context_, nullptr);
        initOpenGL(*context_);
        overlayResources = OverlayResources{};
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    void TearDown() override {
        overlayResources = OverlayResources{};
        shutdownOpenGL();
    }
    Rgba at(int x, int y) const { return pixelAt(*context_, x, y); }

    std::unique_ptr<platform::HeadlessGlContext> context_;
};

// Collects everything written to the diagnostic log while it lives.
class LogCapture {
public:
    LogCapture() { setLogSink(&LogCapture::append, this); }
    ~LogCapture() { setLogSink(nullptr, nullptr); }
    const std::string& text() const { return text_; }

private:
    static void append(const char* text, void* self) { static_cast<LogCapture*>(self)->text_ += text; }
    std::string text_;
};

}  // namespace vantor::testing

// render: stills of the show drawn headless, as PNG files. The same start-up and frame steps as the
// saver, at a fixed step of 1/60 s.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "HeadlessShow.h"
#include "RenderRequest.h"
#include "ToolCommands.h"
#include "ToolDataSource.h"
#include "ToolInput.h"
#include "ToolShow.h"
#include "assets/TextureLoading.h"
#include "platform/HeadlessGlContext.h"
#include "platform/OpenGl.h"
#include "platform/PngFile.h"
#include "render/LoadingScreen.h"
#include "render/OpenGlSetup.h"
#include "render/ShowFrame.h"
#include "scene/SceneClock.h"
#include "settings/Settings.h"
#include "show/ShowSequence.h"

namespace vantor::tool {
namespace {

constexpr double kStep = 1.0 / 60.0;

// Frames of the run, counted from the first one drawn, and the files due at each.
class MomentWriter {
public:
    MomentWriter(const RenderRequest& request, const platform::HeadlessGlContext& context)
        : request_(request), context_(context) {
        for (size_t i = 0; i < request.moments.size(); ++i)
            due_.push_back({static_cast<long>(std::lround(request.moments[i] / kStep)), i});
        std::sort(due_.begin(), due_.end());
    }
    long lastFrame() const { return due_.empty() ? 0 : due_.back().frame; }
    bool done() const { return next_ == due_.size(); }
    // After frame `frame` is complete: writes the files due at it. False when one cannot be written.
    bool frameDone(long frame) {
        for (; next_ < due_.size() && due_[next_].frame == frame; ++next_)
            if (!write(momentOutputPath(request_, due_[next_].index))) return false;
        return true;
    }
    bool write(const std::string& path) {
        const int w = context_.width(), h = context_.height();
        // A screen has no alpha: the file shows what the display would.
        std::vector<unsigned char> rgba(context_.pixels(), context_.pixels() + static_cast<size_t>(w) * h * 4);
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
        std::string png, problem;
        if (!platform::encodePngBottomUp(w, h, rgba.data(), &png)) {
            fprintf(stderr, "render: %s: the picture does not encode as a PNG\n", path.c_str());
            return false;
        }
        if (!writeToolOutput(path.c_str(), png, &problem)) {
            fprintf(stderr, "render: %s\n", problem.c_str());
            return false;
        }
        printf("wrote %s\n", path.c_str());
        fflush(stdout);  // a long render shows its progress even when its output goes to a file
        return true;
    }

private:
    struct Due {
        long frame;
        size_t index;
        bool operator<(const Due& o) const { return frame < o.frame || (frame == o.frame && index < o.index); }
    };
    const RenderRequest& request_;
    const platform::HeadlessGlContext& context_;
    std::vector<Due> due_;
    size_t next_ = 0;
};

}  // namespace

int runRenderCommand(int argc, char** argv) {
    RenderRequest request;
    std::string problem;
    if (!parseRenderRequest(argc, argv, &request, &problem)) {
        fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    ToolDataSource data;
    if (request.folder != nullptr) data.useFolder(request.folder);
    if (!data.install("render")) return 1;
    readShowSettings(request.width, request.height);
    textureLoading.decodeAhead = !request.sequentialLoad;
    textureLoading.mipmapsByGl = request.glMipmaps;
    textureLoading.shareObjects = !request.unshared;
    platform::HeadlessOptions options;
    options.width = request.width;
    options.height = request.height;
    options.withoutMultiTexture = request.withoutMultiTexture;
    HeadlessShow headless;
    if (!headless.load(options, "render", request)) return 1;
    platform::HeadlessGlContext* context = &headless.context();

    MomentWriter writer(request, *context);
    long frame = 0;
    if (request.loadingScreen) {
        for (double elapsed = 0.0, delta = 0.0; elapsed < kLoadingSeconds; elapsed += delta, delta = kStep, ++frame) {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            drawTimedLoadingScreen(delta);
            context->swapBuffers();
            if (!writer.frameDone(frame)) return 1;
        }
    }

    headless.start(request);

    long lastFrame = writer.lastFrame();
    if (request.world != nullptr) {
        if (!enterNamedScene("render", request.world, request.scene)) return 1;
        // Scene time runs at the time-scale factor; the still is the first frame at or past T.
        frame = 0;
        lastFrame = static_cast<long>(std::ceil(request.sceneTime / (kStep * sceneClock.timeScale) - 1e-9));
    }

    SteppedFrameRate frameRate(kStep);
    for (double delta = 0.0; frame <= lastFrame; ++frame, delta = kStep) {
        show.stepFrame(delta);
        composeShowFrame(show, frameRate, request.clockGiven ? &request.clock : nullptr);
        context->swapBuffers();
        frameRate.advance();
        if (request.world != nullptr) {
            if (frame == lastFrame && !writer.write(request.output)) return 1;
        } else if (!writer.frameDone(frame)) {
            return 1;
        }
    }
    shutdownOpenGL();
    return 0;
}

}  // namespace vantor::tool

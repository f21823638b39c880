// render: stills of the show drawn headless, as PNG files. The same start-up and frame steps as the
// saver, at a fixed step of 1/60 s. The frames before a moment are stepped without drawing but for the
// flares' depth reads, unless --every-frame; should a flare's fade not be settled by then, the render
// runs again drawing every frame.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "ChildTry.h"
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
#include "show/ShowFastForward.h"
#include "show/ShowSequence.h"

namespace vantor::tool {
namespace {

constexpr double kStep = 1.0 / 60.0;

// Frames of the run, counted from the first one drawn, and the files due at each.
class MomentWriter {
public:
    // `written` counts the files written, in the order they fall due; the first `alreadyWritten` of
    // them hold their pictures already and are not written again.
    MomentWriter(const RenderRequest& request, const platform::HeadlessGlContext& context, size_t alreadyWritten,
                 size_t* written)
        : request_(request), context_(context), alreadyWritten_(alreadyWritten), written_(written) {
        for (size_t i = 0; i < request.moments.size(); ++i)
            due_.push_back({static_cast<long>(std::lround(request.moments[i] / kStep)), i});
        std::sort(due_.begin(), due_.end());
    }
    // The next frame a file is due at; -1 when none is left.
    long nextDue() const { return next_ < due_.size() ? due_[next_].frame : -1; }
    // After frame `frame` is complete: writes the files due at it. False when one cannot be written.
    bool frameDone(long frame) {
        for (; next_ < due_.size() && due_[next_].frame == frame; ++next_) {
            if (next_ < alreadyWritten_) continue;
            if (!write(momentOutputPath(request_, due_[next_].index))) return false;
            *written_ = next_ + 1;
        }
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
    size_t alreadyWritten_;
    size_t* written_;
};

// The show's frames as the tool draws them: whole frames swapped, the frames on the way to one either
// skipped or drawn for their depth reads (or whole, with --every-frame).
class ToolFrames : public FramesOnTheWay {
public:
    ToolFrames(const RenderRequest& request, platform::HeadlessGlContext& context)
        : request_(request), context_(context) {}
    void skipFrame() override { compose(FrameDrawing::Skipped); }
    void drawDepthReads() override {
        if (request_.everyFrame)
            drawWhole();
        else
            compose(FrameDrawing::DepthReadsOnly);
    }
    void drawWhole() {
        compose(FrameDrawing::Whole);
        context_.swapBuffers();
    }
    long depthReadFrames(long target) const {
        return request_.everyFrame ? target + 1 : std::lround(request_.depthReadSeconds / kStep);
    }

private:
    void compose(FrameDrawing drawing) {
        composeShowFrame(show, frameRate_, request_.clockGiven ? &request_.clock : nullptr, nullptr, drawing);
        frameRate_.advance();
    }
    const RenderRequest& request_;
    platform::HeadlessGlContext& context_;
    SteppedFrameRate frameRate_{kStep};
};

int renderStills(const RenderRequest& request, size_t alreadyWritten, size_t* written);

// A render without --every-frame is tried first in a child process (see ChildTry.h).
int renderOrDrawEveryFrame(RenderRequest request) {
    // Chosen here, so that a second try draws the same show.
    if (!request.seedGiven) {
        request.seed = static_cast<uint32_t>(time(nullptr));
        request.seedGiven = true;
        printf("seed %u\n", request.seed);
    }
    size_t written = 0;
    if (request.everyFrame) return renderStills(request, 0, &written);
    // The first try counts the files it wrote: the second leaves them as they are (they hold the same
    // pictures), so no old file of the user's is pushed aside for them.
    const ChildTry first = tryInChild([&](size_t* counter) { return renderStills(request, 0, counter); });
    if (first.started && !first.needsEveryFrame) return first.exitCode;
    request.everyFrame = true;
    return renderStills(request, first.counted, &written);
}

}  // namespace

int runRenderCommand(int argc, char** argv) {
    RenderRequest request;
    std::string problem;
    if (!parseRenderRequest(argc, argv, &request, &problem)) {
        fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    return renderOrDrawEveryFrame(request);
}

namespace {

int renderStills(const RenderRequest& request, size_t alreadyWritten, size_t* written) {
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

    MomentWriter writer(request, *context, alreadyWritten, written);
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

    // Show frames are counted from the show's first; the loading screen's came before them.
    const long loadingFrames = frame;
    ToolFrames frames(request, *context);
    long next = 0;
    auto reach = [&](long target) {
        if (stepToFrame(show, next, target, kStep, frames.depthReadFrames(target), frames)) {
            frames.drawWhole();
            next = target + 1;
            return true;
        }
        fprintf(stderr, "render: a flare's fade at frame %ld needs frames further back than were drawn; "
                        "drawing every frame\n", target);
        return false;
    };
    if (request.world != nullptr) {
        if (!enterNamedScene("render", request.world, request.scene)) return 1;
        // Scene time runs at the time-scale factor; the still is the first frame at or past T.
        const long target = static_cast<long>(std::ceil(request.sceneTime / (kStep * sceneClock.timeScale) - 1e-9));
        if (!reach(target)) return kNeedsEveryFrame;
        if (!writer.write(request.output)) return 1;
    } else {
        for (long due = writer.nextDue(); due >= 0; due = writer.nextDue()) {
            if (!reach(due - loadingFrames)) return kNeedsEveryFrame;
            if (!writer.frameDone(due)) return 1;
        }
    }
    shutdownOpenGL();
    return 0;
}

}  // namespace

}  // namespace vantor::tool

// video: a span of the show drawn headless, as the stills are, at the video's frame rate, with its
// music, written through the platform's video encoder while the next frames are drawn. The way to the
// first frame and the steps between frames are those of a still; should a flare's fade not be settled
// at a frame, the video is made again drawing every frame from the show's first.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "ChildTry.h"
#include "HeadlessShow.h"
#include "ProgressLine.h"
#include "ToolCommands.h"
#include "ToolDataSource.h"
#include "ToolShow.h"
#include "VideoRequest.h"
#include "VideoSoundtrack.h"
#include "platform/FolderEntries.h"
#include "platform/HeadlessGlContext.h"
#include "platform/OpenGl.h"
#include "platform/TerminationSignals.h"
#include "platform/VideoEncoder.h"
#include "render/LoadingScreen.h"
#include "render/OpenGlSetup.h"
#include "render/ShowFrame.h"
#include "show/ShowFastForward.h"
#include "show/ShowSequence.h"
#include "settings/Settings.h"

namespace vantor::tool {
namespace {

// The show steps at 1/60 s as the stills do, each video frame drawn after the steps it spans. A rate
// that does not divide 60 gets the finer step that falls on each of its frames.
struct FrameSteps {
    explicit FrameSteps(int framesPerSecond)
        : perFrame((60 + framesPerSecond - 1) / framesPerSecond), seconds(1.0 / (framesPerSecond * perFrame)) {}
    int perFrame;
    double seconds;
};

// The show's frames as the video draws them: its own frames whole, the frames on the way to one either
// skipped or drawn for their depth reads, as a still at that moment has them.
class VideoFrames : public FramesOnTheWay {
public:
    // `everyFrame`: the frames before the first were all drawn, so each frame is drawn as it comes.
    VideoFrames(platform::HeadlessGlContext& context, double step, const ClockTime* clock, bool everyFrame)
        : context_(context), step_(step), clock_(clock), everyFrame_(everyFrame), frameRate_(step) {}
    void skipFrame() override { compose(FrameDrawing::Skipped); }
    void drawDepthReads() override { compose(FrameDrawing::DepthReadsOnly); }

    // Steps to frame `target` (counted from the show's first) and draws it whole. False when it would
    // not be what drawing every frame draws; then nothing is drawn.
    bool reach(long target) {
        const bool exact = stepToFrame(show, next_, target, step_, std::lround(kDepthReadSeconds / step_), *this);
        next_ = target + 1;
        if (!exact && !everyFrame_) return false;
        drawWhole();
        return true;
    }
    // The old way, for a video that must be exact: every frame to `target` drawn whole, the target
    // included. False when a signal asked to stop on the way.
    bool drawEveryFrameTo(long target) {
        for (; next_ <= target; ++next_) {
            if (platform::terminationRequested()) return false;
            show.stepFrame(frameDelta(next_, step_));
            drawWhole();
        }
        return true;
    }

private:
    void drawWhole() {
        compose(FrameDrawing::Whole);
        context_.swapBuffers();
    }
    void compose(FrameDrawing drawing) {
        composeShowFrame(show, frameRate_, clock_, nullptr, drawing);
        frameRate_.advance();
    }
    platform::HeadlessGlContext& context_;
    double step_;
    const ClockTime* clock_;
    bool everyFrame_;
    SteppedFrameRate frameRate_;
    long next_ = 0;
};

const char kHelp[] =
    "usage: vantor3d-tool [--archive FILE] video [--dir DIR] [--world NAME --scene FILE] [--seed N]\n"
    "         [--size WxH] [--fps N] [--from S] (--to S | --duration S) [--no-music]\n"
    "         [--no-clock | --clock HH:MM:SS] [--quality N] -o OUT\n"
    "A span of the show, drawn headless as the stills are, with its music, as a video file.\n"
    "  -o OUT              .mp4: H.264 and AAC; .webm and .mkv: VP9 and Opus\n"
    "  --archive FILE      play that data archive; --dir DIR: a folder laid out like one\n"
    "  --world, --scene    start in that scene of that world; the span counts from the cut into it\n"
    "  --seed N            the run to repeat (without it the seed used is printed)\n"
    "  --size WxH          even numbers up to 7680x4320 (default 1920x1080)\n"
    "  --fps N             1 to 120 frames per second (default 30)\n"
    "  --from S            seconds from the show's first frame after its loading screen (default 0)\n"
    "  --to S, --duration S  where the span ends, or how long it is\n"
    "  --no-music          a silent sound track (default: the show's music at its set volume)\n"
    "  --no-clock          no clock; --clock HH:MM:SS: the clock from that time (default: as the\n"
    "                      settings say, from the time of the run)\n"
    "  --quality N         0 (smallest) to 100 (best), default 75\n"
    "On a terminal a progress line shows on standard error. Ctrl-C or SIGTERM stops the run: the\n"
    "frames done so far make a shorter file, or no file if there were none. Linux build only.\n";

ClockTime clockAfter(const ClockTime& start, double seconds) {
    const long day = 24 * 3600;
    const long t = (start.hour * 3600L + start.minute * 60L + start.second + static_cast<long>(seconds)) % day;
    return {static_cast<int>(t / 3600), static_cast<int>(t / 60 % 60), static_cast<int>(t % 60)};
}

// How a try at the video runs: the time its clock starts from, whether it draws every frame, and
// whether it names the seed chosen for the run (once the request has proved sound).
struct VideoTry {
    ClockTime clockStart;
    bool everyFrame = false;
    bool namesSeed = false;
};

// The video, its frames reached the way a still's is, or by drawing every frame.
int writeVideo(const VideoRequest& request, const VideoTry& attempt) {
    std::string problem;
    ToolDataSource data;
    if (request.folder != nullptr) data.useFolder(request.folder);
    if (!data.install("video")) return 2;
    readShowSettings(request.width, request.height);

    // The show's music starts with its loading screen; a start in one scene has none.
    const double musicAtFirstFrame = (request.world != nullptr ? 0.0 : kLoadingSeconds) + request.from;
    VideoSoundtrack soundtrack(request.music, static_cast<int>(settings.Volume), musicAtFirstFrame);

    // The file before any drawing: a bad name or a missing encoder ends the run at once.
    if (platform::isFolder(request.output)) {
        fprintf(stderr, "video: %s is a folder\n", request.output);
        return 2;
    }
    platform::VideoFormat format;
    format.width = request.width;
    format.height = request.height;
    format.framesPerSecond = request.framesPerSecond;
    format.quality = request.quality;
    format.soundRate = soundtrack.sampleRate();
    std::unique_ptr<platform::VideoEncoder> encoder = platform::openVideoEncoder(request.output, format, &problem);
    if (encoder == nullptr) {
        fprintf(stderr, "video: %s\n", problem.c_str());
        return 2;
    }
    platform::catchTerminationSignals();
    if (attempt.namesSeed) printf("seed %u\n", request.seed);

    platform::HeadlessOptions options;
    options.width = request.width;
    options.height = request.height;
    HeadlessShow headless;
    if (!headless.load(options, "video", request)) return 1;
    platform::HeadlessGlContext* context = &headless.context();
    headless.start(request);
    if (request.world != nullptr && !enterNamedScene("video", request.world, request.scene)) return 1;

    // The clock shows the time given, or the time the run began, and runs with the video.
    if (request.clockShown != VideoRequest::Clock::AsSet) settings.ShowClock = request.clockShown == VideoRequest::Clock::Fixed;
    const ClockTime clockStart = attempt.clockStart;
    ClockTime clock = clockStart;

    const FrameSteps steps(request.framesPerSecond);
    VideoFrames frames(*context, steps.seconds, &clock, attempt.everyFrame);
    const long firstFrame = std::lround(request.from / steps.seconds);
    const long total = request.frameCount();
    long done = 0;
    if (!attempt.everyFrame || frames.drawEveryFrameTo(firstFrame - 1)) {
        ProgressLine progressLine(total);
        int64_t samplesGiven = 0;
        for (; done < total && !platform::terminationRequested(); ++done) {
            clock = clockAfter(clockStart, static_cast<double>(done) / request.framesPerSecond);
            // The steps between two frames draw their depth reads only, as the last seconds before a
            // still do, so each frame is the still of its moment.
            const long target = firstFrame + done * steps.perFrame;
            if (!frames.reach(target)) {
                progressLine.finish();
                fprintf(stderr, "video: a flare's fade at frame %ld needs frames further back than were drawn; "
                                "drawing every frame\n", target);
                return kNeedsEveryFrame;
            }
            if (!encoder->addFrame(context->pixels())) break;
            // The sound up to the end of this frame, so both streams end together.
            const auto samplesDue = static_cast<int64_t>(
                std::llround(static_cast<double>(done + 1) * soundtrack.sampleRate() / request.framesPerSecond));
            const long count = static_cast<long>(samplesDue - samplesGiven);
            if (!encoder->addSound(soundtrack.next(count), static_cast<int>(count))) break;
            samplesGiven = samplesDue;
            progressLine.update(done + 1);
        }
        progressLine.finish();
    }
    shutdownOpenGL();
    if (done == 0 && platform::terminationRequested()) {
        fprintf(stderr, "video: stopped before the first frame; no file written\n");
        return 1;
    }
    if (!encoder->finish(&problem)) {
        fprintf(stderr, "video: %s\n", problem.c_str());
        return 1;
    }
    if (done < total) {
        fprintf(stderr, "video: stopped after %ld of %ld frames; %s holds the first %.2f s\n", done, total,
                request.output, static_cast<double>(done) / request.framesPerSecond);
        return 1;
    }
    printf("wrote %s\n", request.output);
    return 0;
}

// The video tried first in a child process (see ChildTry.h), then, should it meet a frame it cannot
// reach exactly, made again here drawing every frame.
int videoOrDrawEveryFrame(const VideoRequest& request, VideoTry attempt) {
    const ChildTry first = tryInChild([&](size_t*) { return writeVideo(request, attempt); });
    if (first.started && !first.needsEveryFrame) return first.exitCode;
    attempt.everyFrame = true;
    attempt.namesSeed = attempt.namesSeed && !first.started;  // else the first try did
    return writeVideo(request, attempt);
}

}  // namespace

int runVideoCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (strcmp(argv[i], "--help") == 0) {
            fputs(kHelp, stdout);
            return 0;
        }
    VideoRequest request;
    std::string problem;
    if (!parseVideoRequest(argc, argv, &request, &problem)) {
        fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    // Chosen here, so that a second try makes the same video.
    VideoTry attempt;
    attempt.namesSeed = !request.seedGiven;
    if (!request.seedGiven) {
        request.seed = static_cast<uint32_t>(time(nullptr));
        request.seedGiven = true;
    }
    attempt.clockStart = request.clockShown == VideoRequest::Clock::Fixed ? request.clock : localClockTime();
    return videoOrDrawEveryFrame(request, attempt);
}

}  // namespace vantor::tool

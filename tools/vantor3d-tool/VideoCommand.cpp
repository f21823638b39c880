// video: a span of the show drawn headless, as the stills are, at the video's frame rate, with its
// music, written through the platform's video encoder while the next frames are drawn.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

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

// The show on the headless context, one step at a time; a step draws only when its picture is needed.
class SteppedShow {
public:
    SteppedShow(platform::HeadlessGlContext& context, double step) : context_(context), step_(step), frameRate_(step) {}
    // The first step is the show's first frame, with no time passed.
    void step(bool draw, const ClockTime* clock) {
        show.stepFrame(delta_);
        if (draw) {
            composeShowFrame(show, frameRate_, clock);
            context_.swapBuffers();
        }
        frameRate_.advance();
        delta_ = step_;
    }

private:
    platform::HeadlessGlContext& context_;
    double step_;
    double delta_ = 0.0;
    SteppedFrameRate frameRate_;
};

// Takes the show to the step of the video's first frame by drawing every step before it, as a still
// of that moment does. False when a signal asked to stop on the way.
bool reachFirstFrame(SteppedShow& stepped, long steps, const ClockTime* clock) {
    for (long i = 0; i < steps; ++i) {
        if (platform::terminationRequested()) return false;
        stepped.step(true, clock);
    }
    return true;
}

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
    const ClockTime clockStart = request.clockShown == VideoRequest::Clock::Fixed ? request.clock : localClockTime();
    ClockTime clock = clockStart;

    const FrameSteps steps(request.framesPerSecond);
    SteppedShow stepped(*context, steps.seconds);
    const long total = request.frameCount();
    long done = 0;
    if (reachFirstFrame(stepped, std::lround(request.from / steps.seconds), &clock)) {
        ProgressLine progressLine(total);
        int64_t samplesGiven = 0;
        for (; done < total && !platform::terminationRequested(); ++done) {
            for (int i = 1; i < steps.perFrame && done > 0; ++i) stepped.step(false, &clock);
            clock = clockAfter(clockStart, static_cast<double>(done) / request.framesPerSecond);
            stepped.step(true, &clock);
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

}  // namespace vantor::tool

// The show's figures, headless through OSMesa: start-up with its split, frame cost over a fixed flight
// through every world with its split, peak resident memory and heap allocations per frame.
//   vantor_bench_show startup [--runs N] [--archive FILE]      both loads, N runs each, medians
//   vantor_bench_show frames --size WxH [--frames-per-world N] [--archive FILE]
//   vantor_bench_show still --size WxH --world NAME --frames N --out FILE.rgba
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "DepthReadTimer.h"
#include "RasterFloor.h"
#include "assets/ArchiveFile.h"
#include "assets/DataArchive.h"
#include "assets/EmbeddedResources.h"
#include "assets/GlAssetService.h"
#include "assets/TextureLoading.h"
#include "platform/HeadlessGlContext.h"
#include "render/FrameRateWindow.h"
#include "render/LoadingScreen.h"
#include "render/OpenGlSetup.h"
#include "render/ShowFrame.h"
#include "render/ShowWarmUp.h"
#include "scene/SceneClock.h"
#include "settings/DefaultsText.h"
#include "settings/Settings.h"
#include "shell/DisplayGeometry.h"
#include "shell/ShowStartUp.h"
#include "show/ShowSequence.h"

namespace {

using Clock = std::chrono::steady_clock;
// The show advances by this much per frame however long the frame took, so a slow machine flies
// the same number of steps as a fast one.
constexpr double kStep = 1.0 / 60.0;
// Every start uses the same seed, so runs do not differ by it.
constexpr uint32_t kSeed = 20261218;

// The steady clock is shared by all processes on the machine, which lets a child subtract its
// parent's launch time from its own reading.
double nowSeconds() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

// CLOCK_PROCESS_CPUTIME_ID adds up all threads of the process; CLOCK_THREAD_CPUTIME_ID covers only
// the calling one.
double cpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// The text fields point into argv and own nothing.
struct Options {
    const char* command = "";
    const char* archive = nullptr;
    const char* world = nullptr;
    const char* out = nullptr;
    int width = 1280, height = 720;
    int runs = 5;
    // Also set by --frames, which is how the still command gets its length.
    int framesPerWorld = 240;
    // The loads to compare; the defaults are the show's own.
    bool progressEveryBlock = false;
    bool decodeHere = false;
    bool noWarmUp = false;
    bool glMipmaps = false;
    bool where = false;  // frames: where the frame's allocations come from
    // Zero means no parent passed a time, and the process-to-main figure is then zero too.
    double launchedAt = 0.0;  // steady clock seconds when the parent started this process
};

// An unknown option, an option without its value and a size that does not read as WxH all fall
// through to the last branch and fail the parse.
bool parseOptions(int argc, char** argv, Options* o) {
    if (argc < 2) return false;
    o->command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--archive" && more) o->archive = argv[++i];
        else if (a == "--world" && more) o->world = argv[++i];
        else if (a == "--out" && more) o->out = argv[++i];
        else if (a == "--runs" && more) o->runs = atoi(argv[++i]);
        else if (a == "--frames-per-world" && more) o->framesPerWorld = atoi(argv[++i]);
        else if (a == "--frames" && more) o->framesPerWorld = atoi(argv[++i]);
        else if (a == "--launched-at" && more) o->launchedAt = atof(argv[++i]);
        else if (a == "--size" && more && sscanf(argv[++i], "%dx%d", &o->width, &o->height) == 2) continue;
        else if (a == "--progress-every-block") o->progressEveryBlock = true;
        else if (a == "--decode-here") o->decodeHere = true;
        else if (a == "--no-warm-up") o->noWarmUp = true;
        else if (a == "--gl-mipmaps") o->glMipmaps = true;
        else if (a == "--where") o->where = true;
        else return false;
    }
    return true;
}

// Forwards to the show's asset service and times the meshes; the textures time themselves.
class TimedAssets : public vantor::AssetService {
public:
    vantor::AssetResult loadTexture(vantor::TextureKind kind, const char* path, bool fromResource,
                                    uint16_t resourceId) override {
        return gl_.loadTexture(kind, path, fromResource, resourceId);
    }
    vantor::AssetResult loadGeometry(const char* path) override {
        const double start = nowSeconds();
        vantor::AssetResult result = gl_.loadGeometry(path);
        // The time adds up over all meshes, whether or not the load succeeded.
        meshSeconds += nowSeconds() - start;
        return result;
    }
    void beginDataSet() override { gl_.beginDataSet(); }
    void endDataSet() override { gl_.endDataSet(); }
    double meshSeconds = 0.0;

private:
    // This reads settings when a TimedAssets is made, so the defaults must be applied before that,
    // as startShow does.
    vantor::GlAssetService gl_{vantor::settings.MultiTexture};
};

// Forwards to the loading screen and times its redraws.
class TimedProgress : public vantor::LoadProgress {
public:
    explicit TimedProgress(vantor::LoadProgress& screen) : screen_(screen) {}
    // The screen's first swapped frame.
    void loadStarting() override {
        const double start = nowSeconds();
        screen_.loadStarting();
        firstShownAt = nowSeconds();
        seconds += firstShownAt - start;
    }
    void objectLoaded() override {
        const double start = nowSeconds();
        screen_.objectLoaded();
        const double end = nowSeconds();
        seconds += end - start;
        // Every block is counted, whether or not the screen redrew for it.
        ++count;
        if (firstShownAt == 0.0) firstShownAt = end;  // a screen that shows first with the first block
    }
    double seconds = 0.0;
    // An absolute steady clock reading, not a duration; zero stands for nothing shown yet.
    double firstShownAt = 0.0;
    int count = 0;

private:
    // Only a reference is kept, so the screen has to outlive this object.
    vantor::LoadProgress& screen_;
};

// A clock on which a redraw of the progress screen is always due: the picture drawn for every block.
double alwaysDue() {
    // Each call moves the time on by one whole redraw interval and ignores real time.
    static double seconds = 0.0;
    return seconds += vantor::LoadingProgressScreen::kRedrawSeconds;
}

// Times are in seconds. A new figure has to be added to the child's printf, the parent's sscanf,
// medianOf and printStartUp alike. The overlays figure is not sent to the parent: startShow folds
// it into objectFiles.
struct StartUp {
    double toMain = 0, glSetUp = 0, archive = 0, overlays = 0, objectFiles = 0, progress = 0, textureDecoding = 0,
           textureUploads = 0, meshes = 0, warmUp = 0, firstFrame = 0, total = 0, firstPixel = 0;
    int textures = 0, blocks = 0;
};

// A show started headless: the start-up stays alive as long as the context, so its fog output serves
// every frame timed after it.
struct StartedShow {
    // Members are destroyed in reverse order, so startUp, which was built on the context, goes
    // before it.
    std::unique_ptr<vantor::platform::HeadlessGlContext> context;
    std::unique_ptr<vantor::ShowStartUp> startUp;
};

// The saver's start-up, headless, up to the first frame of the show drawn; the six seconds of the timed
// loading screen are left out.
StartedShow startShow(const Options& o, StartUp* s) {
    using namespace vantor;
    const double mainAt = nowSeconds();
    s->toMain = o.launchedAt > 0.0 ? mainAt - o.launchedAt : 0.0;
    // The texture switches are global and are set before the overlays and the show data load, so
    // one setting holds for the whole run.
    textureLoading.decodeAhead = !o.decodeHere;
    textureLoading.mipmapsByGl = o.glMipmaps;
    if (o.archive != nullptr) {
        std::string problem;
        if (!useArchiveFile(o.archive, &problem)) {
            fprintf(stderr, "%s\n", problem.c_str());
            // In a child process this exit status is what tells runChild that the run failed.
            exit(1);
        }
    }
    double t = nowSeconds();
    // The order matters: the defaults come first, the requested size replaces theirs, and only
    // then are the display values derived. Deriving earlier would work from the wrong size.
    loadDefaultsText();
    applyDefaults(settings);
    settings.Width = static_cast<uint32_t>(o.width);
    settings.Height = static_cast<uint32_t>(o.height);
    deriveDisplayValues(settings);
    platform::HeadlessOptions headless;
    headless.width = o.width;
    headless.height = o.height;
    auto context = platform::createHeadlessGlContext(headless);
    if (context == nullptr) exit(1);
    auto startUp = std::make_unique<ShowStartUp>(*context);
    // The figure covers the defaults and the ShowStartUp object as well as the context itself.
    s->glSetUp = nowSeconds() - t;

    t = nowSeconds();
    const ResourceBytes archive = findResource(kCustomData, kResDataArchive);
    // The list is dropped at the end; the archive is walked here so that the walk gets a figure of
    // its own. A failure is reported but does not stop the start-up.
    std::vector<ArchiveMember> members;
    std::string problem;
    if (!listArchiveMembers(archive.data, archive.size, &members, &problem)) fprintf(stderr, "archive: %s\n", problem.c_str());
    s->archive = nowSeconds() - t;

    // Cleared before the overlays, because their textures belong in the texture figures that are
    // subtracted from overlays plus show data below.
    textureLoading.clearFigures();
    t = nowSeconds();
    startUp->loadOverlays();
    s->overlays = nowSeconds() - t;

    TimedAssets assets;
    // The screen takes its clock as a function, so the two redraw policies differ only in the time
    // it is told.
    LoadingProgressScreen screen(*context, o.progressEveryBlock ? alwaysDue : LoadingProgressScreen::steadySeconds);
    TimedProgress progress(screen);
    t = nowSeconds();
    startUp->loadShowData(assets, &progress);
    s->progress = progress.seconds;
    s->blocks = progress.count;
    // Counted from the launch, not from main: 20 ms to reach main and 300 ms more to the first
    // swap give 320 ms.
    s->firstPixel = progress.firstShownAt - mainAt + s->toMain;
    const double loadData = nowSeconds() - t;
    // These figures are taken out again to leave objectFiles as the remainder. With overlays 10,
    // show data 200, decoding 60, uploads 40, meshes 30 and progress 20 ms, 60 ms remain for the
    // object files.
    s->textureDecoding = textureLoading.decodeSeconds;
    s->textureUploads = textureLoading.uploadSeconds;
    s->textures = textureLoading.texturesLoaded;
    s->meshes = assets.meshSeconds;
    // The overlays' own textures are in the texture figures already.
    s->objectFiles = s->overlays + loadData - s->textureDecoding - s->textureUploads - s->meshes - s->progress;

    t = nowSeconds();
    if (!o.noWarmUp) warmUpShowDrawing(show);
    s->warmUp = nowSeconds() - t;

    t = nowSeconds();
    show.start(kSeed);
    SteppedFrameRate frameRate(kStep);
    // A step of zero draws the show at its starting moment, before any show time has passed.
    show.stepFrame(0.0);
    composeShowFrame(show, frameRate);
    context->swapBuffers();
    s->firstFrame = nowSeconds() - t;
    // Taken from the two ends rather than by adding the parts, so work between the timed sections
    // is included.
    s->total = nowSeconds() - mainAt + s->toMain;
    return {std::move(context), std::move(startUp)};
}

int runStartUpChild(const Options& o) {
    StartUp s;
    // Held until the function returns, because letting it go earlier would destroy the context
    // before shutdownOpenGL.
    const StartedShow started = startShow(o, &s);
    // The parent parses these fourteen values by position, from the very start of the output.
    // Their order must match the sscanf in runChild, and nothing else may go to standard output
    // before them.
    printf("%.6f %.6f %.6f %.6f %.6f %.6f %.6f %.6f %.6f %.6f %.6f %d %d %.6f\n", s.total, s.toMain, s.glSetUp,
           s.archive, s.objectFiles, s.progress, s.textureDecoding, s.textureUploads, s.meshes, s.warmUp, s.firstFrame,
           s.textures, s.blocks, s.firstPixel);
    vantor::shutdownOpenGL();
    return 0;
}

// Starts this program again with the given arguments and reads its figures back through a pipe. A
// fresh process per run means that no run profits from what an earlier one left in memory.
bool runChild(const std::vector<std::string>& args, StartUp* s) {
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which live until after the fork. execv takes
    // non-const pointers but does not change the text.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    char launched[64];
    // Stamped just before the fork, so the process-to-main figure takes in the fork, the exec and
    // the loading of the program.
    snprintf(launched, sizeof launched, "%.6f", nowSeconds());
    // Inserted before the closing null pointer, which has to stay last for execv.
    argv.insert(argv.end() - 1, {const_cast<char*>("--launched-at"), launched});
    const pid_t child = fork();
    if (child == 0) {
        // Only standard output goes to the pipe; error messages still reach the parent's standard
        // error.
        dup2(pipeEnds[1], 1);
        close(pipeEnds[0]);
        // This path names the running executable itself, so neither the working directory nor
        // argv[0] matters.
        execv("/proc/self/exe", argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied
        // from the parent, which would otherwise run or be written twice.
        _exit(127);
    }
    // The parent's copy of the write end must be closed, or read would never report the end of the
    // output.
    close(pipeEnds[1]);
    char text[512] = {};
    size_t got = 0;
    // A pipe may deliver the text in pieces, so reading goes on until it ends or the buffer is
    // full. The last byte is never written and keeps the text terminated.
    for (ssize_t n; got < sizeof text - 1 && (n = read(pipeEnds[0], text + got, sizeof text - 1 - got)) > 0;) got += n;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A run counts only when the child exited normally with status 0 and all fourteen values were
    // read.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           sscanf(text, "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %d %d %lf", &s->total, &s->toMain, &s->glSetUp,
                  &s->archive, &s->objectFiles, &s->progress, &s->textureDecoding, &s->textureUploads, &s->meshes,
                  &s->warmUp, &s->firstFrame, &s->textures, &s->blocks, &s->firstPixel) == 14;
}

// Takes a copy because it sorts. With an even count it returns the upper of the two middle values:
// 1, 2, 3, 4 gives 3.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Each figure gets its own median, so the parts may come from different runs and need not add up
// to the total.
StartUp medianOf(const std::vector<StartUp>& runs) {
    StartUp m;
    auto of = [&](double StartUp::*field) {
        std::vector<double> v;
        for (const StartUp& r : runs) v.push_back(r.*field);
        return median(v);
    };
    for (double StartUp::*f : {&StartUp::total, &StartUp::toMain, &StartUp::glSetUp, &StartUp::archive,
                               &StartUp::objectFiles, &StartUp::progress, &StartUp::textureDecoding,
                               &StartUp::textureUploads, &StartUp::meshes, &StartUp::warmUp, &StartUp::firstFrame,
                               &StartUp::firstPixel})
        m.*f = of(f);
    // The two counts are taken from the first run, not as medians.
    m.textures = runs.empty() ? 0 : runs.front().textures;
    m.blocks = runs.empty() ? 0 : runs.front().blocks;
    return m;
}

void printStartUp(const char* label, const StartUp& s) {
    printf("start-up: %-30s %7.1f ms  (process to main %.1f, GL set-up %.1f, archive %.1f, object files %.1f, "
           "progress screen %.1f, texture decoding %.1f, mipmaps and uploads %.1f, meshes %.1f, drawing warm-up %.1f, "
           "first frame %.1f; first loading-screen frame swapped at %.1f)\n",
           label, s.total * 1e3, s.toMain * 1e3, s.glSetUp * 1e3, s.archive * 1e3, s.objectFiles * 1e3,
           s.progress * 1e3, s.textureDecoding * 1e3, s.textureUploads * 1e3, s.meshes * 1e3, s.warmUp * 1e3,
           s.firstFrame * 1e3, s.firstPixel * 1e3);
}

// Each load in turn, run after run, so that a busy moment of the machine falls on all of them alike.
int runStartUp(const Options& o) {
    struct Load {
        const char* label;
        std::vector<std::string> flags;
        std::vector<StartUp> runs;
    };
    // The positions carry meaning: the first entry is the baseline of the final comparison and the
    // last but one is the load set against it, so a new entry must keep both in place. The flags
    // switch things off or over, and the last entry, without flags, runs the defaults.
    std::vector<Load> loads = {
        {"sequential (before)", {"--progress-every-block", "--decode-here", "--no-warm-up"}, {}},
        {"+ progress redrawn when due", {"--decode-here", "--no-warm-up"}, {}},
        {"+ mipmaps by the GL", {"--decode-here", "--gl-mipmaps", "--no-warm-up"}, {}},
        {"+ decoded ahead", {"--no-warm-up"}, {}},
        {"+ drawing warmed up (the show's)", {}, {}},
    };
    // The first string is only the child's argv[0]; startup-child is the command that main hands
    // to runStartUpChild.
    std::vector<std::string> base = {"vantor_bench_show", "startup-child"};
    if (o.archive != nullptr) base.insert(base.end(), {"--archive", o.archive});
    for (int run = 0; run < o.runs; ++run)
        for (Load& load : loads) {
            std::vector<std::string> args = base;
            args.insert(args.end(), load.flags.begin(), load.flags.end());
            StartUp s;
            // One failed run ends the whole comparison, so the medians never rest on unequal
            // numbers of runs.
            if (!runChild(args, &s)) {
                fprintf(stderr, "start-up run failed: %s\n", load.label);
                return 1;
            }
            load.runs.push_back(s);
        }
    // The loads compared without the warm-up, which comes after them.
    const StartUp first = medianOf(loads.front().runs), last = medianOf(loads[loads.size() - 2].runs);
    printf("start-up: medians of %d runs of each load; %d textures, %d progress messages\n", o.runs, first.textures,
           first.blocks);
    for (const Load& load : loads) printStartUp(load.label, medianOf(load.runs));
    // A baseline of 900 ms against 300 ms prints 3.00.
    printf("start-up: the show's load (the warm-up left out) is %.2f times as fast as the sequential load\n",
           last.total > 0 ? first.total / last.total : 0.0);
    return 0;
}

// Each playable world in catalogue order with the first of its scene files by name.
std::vector<std::pair<vantor::World*, std::string>> flight() {
    using namespace vantor;
    const ResourceBytes archive = findResource(kCustomData, kResDataArchive);
    std::vector<ArchiveMember> members;
    std::string problem;
    listArchiveMembers(archive.data, archive.size, &members, &problem);
    std::vector<std::pair<World*, std::string>> legs;
    for (const auto& world : show.worlds) {
        if (!world->playable()) continue;
        std::vector<std::string> scenes;
        const size_t prefix = strlen(world->sceneDirectory);
        for (const ArchiveMember& m : members)
            if (m.path.size() > prefix && sameMemberPath(m.path.substr(0, prefix).c_str(), world->sceneDirectory) &&
                m.path.find('\\', prefix) == std::string::npos)
                scenes.push_back(m.path.substr(prefix));
        // Sorting makes the choice independent of the order in which the archive lists its
        // members.
        std::sort(scenes.begin(), scenes.end());
        // The pointer is not owning; the worlds belong to show and have to stay there while the
        // legs are in use.
        if (!scenes.empty()) legs.push_back({world.get(), scenes.front()});
    }
    return legs;
}

// Wall time is added for every frame but allocations only for steady ones, so runFrames divides
// the two by different frame counts.
struct Phase {
    double wall = 0.0;
    long allocations = 0;  // by the show's own code
    long driver = 0;       // by the GL driver on the main thread, inside the show's GL calls
    void add(const bench::AllocationCount& count) {
        allocations += count.fromProgram;
        // With 12 allocations on the thread, 5 of them from the program, 5 go to the show and 7 to
        // the driver.
        driver += count.thisThread - count.fromProgram;
    }
};

// The flight once more, from the same start, without the figures of the first: its seconds per frame,
// and with `counter` the mean fragments a frame draws.
double reflownSecondsPerFrame(const std::vector<std::pair<vantor::World*, std::string>>& legs, int framesPerWorld,
                              vantor::platform::HeadlessGlContext& context, bench::FragmentCounter* counter,
                              double* fragments) {
    using namespace vantor;
    SteppedFrameRate frameRate(kStep);
    double drawn = 0.0;
    long frames = 0;
    const double start = nowSeconds();
    for (const auto& [world, scene] : legs) {
        if (!show.enterScene(*world, scene.c_str())) continue;
        for (int f = 0; f < framesPerWorld; ++f, ++frames) {
            show.stepFrame(kStep);
            // Begun after the step, so only the composing and the swap are counted. end() waits
            // for the GL's answer, which slows the flight; runFrames therefore ignores the
            // returned time when it passes a counter.
            if (counter != nullptr) counter->begin();
            composeShowFrame(show, frameRate);
            context.swapBuffers();
            if (counter != nullptr) drawn += counter->end();
            frameRate.advance();
        }
    }
    if (fragments != nullptr) *fragments = frames > 0 ? drawn / frames : 0.0;
    return frames > 0 ? (nowSeconds() - start) / frames : 0.0;
}

int runFrames(const Options& o) {
    using namespace vantor;
    StartUp s;
    StartedShow started = startShow(o, &s);
    auto& context = started.context;
    const auto legs = flight();
    // Drops the reads made by the first frame that startShow drew.
    bench::clearDepthReads();
    if (o.where) bench::keepAllocationStacks();
    SteppedFrameRate frameRate(kStep);
    Phase updates, submission, rest;
    long frames = 0, steadyFrames = 0, driverThreads = 0, mostReads = 0, framesWaitingMoreThanOnce = 0;
    std::map<std::string, long> allocationsByWorld;
    const double cpuStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID), mainCpuStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double wallStart = nowSeconds();
    // With 240 frames per world 210 can count as steady; with 30 or fewer none do, and the
    // allocation figures come out as zero.
    constexpr int kSettleFrames = 30;  // after a cut: first draws of new objects, scene loads
    for (const auto& [world, scene] : legs) {
        if (!show.enterScene(*world, scene.c_str())) continue;
        for (int f = 0; f < o.framesPerWorld; ++f, ++frames) {
            // Read before the step so that a scene change anywhere in this frame shows up in the
            // comparison at its end.
            const unsigned scenesBefore = show.director.scenesLoaded;
            const bool steady = f >= kSettleFrames;
            // Starting the count resets it, so each of the three phases gets figures of its own.
            // The bookkeeping between and after them, including the map's own allocations, stays
            // uncounted.
            if (steady) bench::startCountingAllocations();
            double t = nowSeconds();
            show.stepFrame(kStep);
            bench::AllocationCount a = steady ? bench::stopCountingAllocations() : bench::AllocationCount{};
            double t2 = nowSeconds();
            updates.wall += t2 - t;
            if (steady) bench::startCountingAllocations();
            const long readsBefore = bench::depthReads().calls;
            composeShowFrame(show, frameRate);
            bench::AllocationCount b = steady ? bench::stopCountingAllocations() : bench::AllocationCount{};
            // The difference gives this frame's reads alone, as the total keeps running over the
            // whole flight.
            const long readsInFrame = bench::depthReads().calls - readsBefore;
            mostReads = std::max(mostReads, readsInFrame);
            if (readsInFrame > 1) ++framesWaitingMoreThanOnce;
            double t3 = nowSeconds();
            submission.wall += t3 - t2;
            if (steady) bench::startCountingAllocations();
            context->swapBuffers();
            frameRate.advance();
            bench::AllocationCount c = steady ? bench::stopCountingAllocations() : bench::AllocationCount{};
            // Each phase starts at the reading that ended the one before, so no time inside the
            // frame is lost between them.
            rest.wall += nowSeconds() - t3;
            // A frame that loaded the next scene is a cut, not the steady state.
            if (steady && show.director.scenesLoaded == scenesBefore) {
                ++steadyFrames;
                updates.add(a);
                submission.add(b);
                rest.add(c);
                driverThreads += a.otherThreads + b.otherThreads + c.otherThreads;
                allocationsByWorld[world->name] += a.fromProgram + b.fromProgram + c.fromProgram;
            }
        }
    }
    // Covers the scene entries and settling frames too, so the frame time can exceed the sum of
    // the three phases.
    const double wall = nowSeconds() - wallStart;
    const double cpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    const double mainCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainCpuStart;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Falling back to 1 keeps the averages from dividing by zero when nothing was flown or no
    // frame was steady.
    const double n = frames > 0 ? static_cast<double>(frames) : 1.0;
    const double ns = steadyFrames > 0 ? static_cast<double>(steadyFrames) : 1.0;
    printf("frame cost %dx%d: %.2f ms per frame (%.1f frames per second) over %ld frames in %zu worlds; "
           "updates %.2f, GL submission %.2f, the rest (finishing the frame) %.2f ms; CPU %.2f ms per frame "
           "(main thread %.2f)\n",
           o.width, o.height, wall / n * 1e3, n / wall, frames, legs.size(), updates.wall / n * 1e3,
           submission.wall / n * 1e3, rest.wall / n * 1e3, cpu / n * 1e3, mainCpu / n * 1e3);
    // Linux gives ru_maxrss in KiB. The peak includes the start-up but not the extra flights
    // below, because it was read before them.
    printf("peak resident memory %dx%d: %.1f MiB\n", o.width, o.height, usage.ru_maxrss / 1024.0);
    printf("allocations per frame: %.2f (the show's code, %dx%d, %ld steady frames: updates %.2f, GL submission "
           "%.2f, the rest %.2f)\n",
           (updates.allocations + submission.allocations + rest.allocations) / ns, o.width, o.height, steadyFrames,
           updates.allocations / ns, submission.allocations / ns, rest.allocations / ns);
    printf("allocations per frame inside the GL driver: %.2f on the main thread (updates %.2f, GL submission %.2f, "
           "the rest %.2f), %.2f on its own threads\n",
           (updates.driver + submission.driver + rest.driver) / ns, updates.driver / ns, submission.driver / ns,
           rest.driver / ns, driverThreads / ns);
    for (const auto& [name, count] : allocationsByWorld)
        if (count > 0) printf("  allocations in %s: %ld\n", name.c_str(), count);
    if (o.where) bench::printAllocationStacks(8);

    // Copied now because the next flight adds its own reads to the same totals.
    const bench::DepthReads reads = bench::depthReads();
    const double frameSeconds = wall / n;
    bench::answerDepthReadsWithoutWaiting(true);
    const double withoutWaits = reflownSecondsPerFrame(legs, o.framesPerWorld, *context, nullptr, nullptr);
    // Switched back before the fragments are counted, so that flight draws with real depth values.
    bench::answerDepthReadsWithoutWaiting(false);
    // The saving is the difference between the two flights: 16.0 ms against 12.5 ms per frame
    // prints 3.5 ms less.
    printf("flare depth reads %dx%d: %.2f per frame, at most %ld in a frame, %ld of %ld frames wait more than once; "
           "%.2f ms per frame inside the reads; the same flight with the reads answered at once: %.2f ms per frame "
           "(%.2f ms less)\n",
           o.width, o.height, reads.calls / n, mostReads, framesWaitingMoreThanOnce, frames, reads.seconds / n * 1e3,
           withoutWaits * 1e3, (frameSeconds - withoutWaits) * 1e3);
    double fragments = 0.0;
    {
        // The inner block ends the counter's life here, so its query is deleted while the GL is
        // still up.
        bench::FragmentCounter counter(*context);
        reflownSecondsPerFrame(legs, o.framesPerWorld, *context, &counter, &fragments);
    }
    constexpr int kFloorFrames = 60;
    // Uses the same window size and the measured mean count, so the result can be set directly
    // against the frame time.
    const double floor = bench::floorSeconds(o.width, o.height, fragments, kFloorFrames);
    printf("rasteriser floor %dx%d: %.0f fragments per frame (%.2f screens) as textured blended quads take %.2f ms; "
           "the show's frame takes %.2f ms, %.2f times the floor\n",
           o.width, o.height, fragments, fragments / (static_cast<double>(o.width) * o.height), floor * 1e3,
           frameSeconds * 1e3, floor > 0 ? frameSeconds / floor : 0.0);
    shutdownOpenGL();
    return 0;
}

// Frames of one world drawn from its first scene; the last frame's pixels written raw (RGBA).
int runStill(const Options& o) {
    using namespace vantor;
    StartUp s;
    StartedShow started = startShow(o, &s);
    auto& context = started.context;
    SteppedFrameRate frameRate(kStep);
    // Passed to every frame in place of the current time, so the picture does not depend on the
    // hour of the run.
    const ClockTime noon{12, 0, 0};
    for (const auto& [world, scene] : flight()) {
        // Without --world the first leg of the flight is drawn. A name that matches no leg skips
        // them all and ends in the return of 1 below.
        if (o.world != nullptr && strcmp(world->name, o.world) != 0) continue;
        show.enterScene(*world, scene.c_str());
        for (int f = 0; f < o.framesPerWorld; ++f) {
            show.stepFrame(kStep);
            composeShowFrame(show, frameRate, &noon);
            context->swapBuffers();
            frameRate.advance();
        }
        FILE* out = fopen(o.out, "wb");
        if (out == nullptr) return 1;
        // Four bytes per pixel, 3686400 for 1280x720. Widening the first factor makes the whole
        // product size_t.
        fwrite(context->pixels(), 1, static_cast<size_t>(o.width) * o.height * 4, out);
        fclose(out);
        return 0;
    }
    return 1;
}

}  // namespace

// Status 2 means the command line was not understood; 1 means that a run failed.
int main(int argc, char** argv) {
    Options o;
    if (!parseOptions(argc, argv, &o)) {
        fprintf(stderr, "usage: vantor_bench_show startup|frames|still [options]\n");
        return 2;
    }
    const std::string command = o.command;
    if (command == "startup") return runStartUp(o);
    // Meant for the processes that runStartUp launches, and so left out of the usage line.
    if (command == "startup-child") return runStartUpChild(o);
    if (command == "frames") return runFrames(o);
    if (command == "still") return runStill(o);
    fprintf(stderr, "unknown command %s\n", o.command);
    return 2;
}

#include "shell/SaverRun.h"

#include "platform/OpenGl.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "assets/DiagnosticLog.h"
#include "assets/GlAssetService.h"
#include "audio/MusicPlayer.h"
#include "authoring/AuthorStart.h"
#include "authoring/ShowReload.h"
#include "platform/DesktopGuardian.h"
#include "platform/DesktopWindows.h"
#include "platform/Displays.h"
#include "platform/MessageBox.h"
#include "platform/ProcessCpuTime.h"
#include "platform/SingleShow.h"
#include "platform/TerminationSignals.h"
#include "render/LoadingScreen.h"
#include "render/ShowWarmUp.h"
#include "render/OpenGlSetup.h"
#include "render/ShowFrame.h"
#include "scene/SceneClock.h"
#include "settings/Settings.h"
#include "shell/DisplayGeometry.h"
#include "shell/ExploreLoop.h"
#include "shell/FrameClock.h"
#include "shell/FrameTimeFigures.h"
#include "shell/MainLoop.h"
#include "shell/SaverInput.h"
#include "shell/ScreensaverApp.h"
#include "shell/ShowStartUp.h"
#include "shell/WindowIcon.h"
#include "show/ShowSequence.h"
#include "show/ShowStartCheck.h"

namespace vantor {
namespace {

constexpr const char* kWindowTitle = "Vantor 3D ScreenSaver";
constexpr int kTryWindowWidth = 1280;
constexpr int kTryWindowHeight = 720;

// How the show meets the desktop: full screen on its own, a window to try it in, or a host's window.
struct Placement {
    platform::MainWindowRequest request;
    InputOwner owner = InputOwner::Show;
};

Placement choosePlacement(const HostOptions& host) {
    Placement placement;
    platform::MainWindowRequest& request = placement.request;
    request.title = kWindowTitle;
    request.bitsPerPixel = static_cast<int>(settings.Depth);
    if (host.windowId != 0 || host.root) {
        request.surface = platform::ShowSurface::ForeignWindow;
        request.foreignWindow = host.windowId != 0 ? host.windowId : platform::rootWindowId();
        placement.owner = InputOwner::Host;
    } else if (host.window) {
        request.surface = platform::ShowSurface::Window;
        request.width = host.windowWidth > 0 ? host.windowWidth : kTryWindowWidth;
        request.height = host.windowHeight > 0 ? host.windowHeight : kTryWindowHeight;
        placement.owner = InputOwner::Window;
    } else {
        request.surface = settings.UseDesktop ? platform::ShowSurface::DesktopMode : platform::ShowSurface::SwitchedMode;
        if (!settings.UseDesktop && !platform::displayModesSwitchable()) {
            logText("The compositor keeps each output's own mode: the stored mode %ux%u is not switched...",
                    settings.Width, settings.Height);
            request.surface = platform::ShowSurface::DesktopMode;
        }
        request.width = static_cast<int>(settings.Width);
        request.height = static_cast<int>(settings.Height);
    }
    return placement;
}

// Takes everything down that start-up set up, in the shutdown order; every way out of the show
// comes through here, so the desktop's mode, gamma ramp and cursor always come back.
void takeDown() {
    stopMusic();
    shutdownOpenGL();
    show.clearLists();
    platform::closeDesktop();
    platform::stopDesktopGuardian();
    releaseMusicData();
    platform::releaseTerminationSignals();
}

int failToOpenWindow(InputOwner owner) {
    takeDown();
    // The show's windows are gone, so a box on the desktop is seen; never in unattended runs.
    platform::allowDesktopMessageBoxes(owner != InputOwner::Host && getenv("CI") == nullptr);
    platform::showMessageBox("ERROR", "Cannot creat window!", platform::MessageIcon::Error);
    return 1;
}

bool overlaps(const MonitorRect& a, const MonitorRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The main window on the first display of the table, black covers on the others. Full screen only:
// a window of our own or a host's stands alone. A display whose area overlaps the main one's gets no
// cover, which would hide the show (X screens of their own are all reported at the origin).
platform::GlContext* openWindows(ScreensaverApp& app, const Placement& placement) {
    if (placement.owner != InputOwner::Show) {
        if (placement.owner == InputOwner::Host)
            logText("Draw into window 0x%llx...", static_cast<unsigned long long>(placement.request.foreignWindow));
        else logText("Create window %dx%d...", placement.request.width, placement.request.height);
        return platform::createMainWindow(placement.request);
    }
    platform::GlContext* context = nullptr;
    MonitorRect mainArea;
    for (uint32_t i = 0; i < app.monitorCount; ++i) {
        MonitorInfo& monitor = app.monitors[i];
        if (monitor.monitorHandle == kNoMonitor) continue;
        logText("Create window for monitor <%s>:%dx%d...", monitor.monitorName, monitor.rect.right - monitor.rect.left,
                monitor.rect.bottom - monitor.rect.top);
        if (context == nullptr) {
            platform::MainWindowRequest request = placement.request;
            request.display = monitor.monitorHandle;
            context = platform::createMainWindow(request);
            if (context == nullptr) return nullptr;
            monitor.window = platform::mainWindow();
            mainArea = monitor.rect;
        } else if (overlaps(monitor.rect, mainArea)) {
            logText("no cover: the display shares the show's area...");
        } else {
            monitor.window = platform::createCoverWindow(monitor.monitorHandle, kWindowTitle);
            if (monitor.window == nullptr) return nullptr;
        }
    }
    if (context == nullptr) fprintf(stderr, "vantor3d: no display to show on\n");
    return context;
}

// The 3D band follows the drawable the show really got: a switched mode may be the nearest one to
// the mode asked for, and a host's window has its own size, which it may change at any time.
// True when the size changed.
bool adoptDrawableSize(const platform::GlContext& context) {
    const int width = context.width(), height = context.height();
    if (width <= 0 || height <= 0) return false;
    if (static_cast<uint32_t>(width) == settings.Width && static_cast<uint32_t>(height) == settings.Height) return false;
    settings.Width = static_cast<uint32_t>(width);
    settings.Height = static_cast<uint32_t>(height);
    deriveDisplayValues(settings);
    return true;
}

// Six seconds of the loading screen, timed by the scene clock, with the music already playing.
void runTimedLoadingScreen(platform::GlContext& context) {
    FrameClock& clock = frameTiming.frameClock;
    double frameDelta = 0.0;
    sceneClock.seconds = 0.0f;
    while (sceneClock.seconds < kLoadingSeconds && !platform::terminationRequested() && !platform::mainWindowGone()) {
        clock.restart();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawTimedLoadingScreen(frameDelta);
        context.swapBuffers();
        frameDelta = clock.measure();
        sceneClock.seconds = static_cast<float>(sceneClock.seconds + frameDelta);
    }
}

// The loop's frame: the show's steps (or explore mode's), a look at the data folder when one is
// played, and the picture with the author's lines over it.
class ShowLoopHost : public MainLoopHost {
public:
    ShowLoopHost(platform::GlContext& context, const StartPlace& place, ShowReload* reload, ExploreSession* explore,
                 FrameTimeFigures* frameTimes)
        : context_(context), place_(place), reload_(reload), explore_(explore), frameTimes_(frameTimes) {}
    bool pollInput(platform::InputEvent& event) override { return platform::pollInput(event); }
    bool terminationRequested() override { return platform::terminationRequested(); }
    void centreCursor() override { platform::centreCursorOnMainWindow(); }
    void drawFrame(double frameDelta) override {
        // Bars, band, frustum and overlays all read the settings' size, so a new size holds from this frame.
        if (adoptDrawableSize(context_)) {
            setMainViewport();
            setMainProjection();
        }
        if (explore_ != nullptr) {
            explore_->frame(frameDelta);
        } else {
            show.stepFrame(frameDelta);
            holdLoopedScene(show.director, place_);
        }
        if (frameTimes_ != nullptr) frameTimes_->frame(frameDelta, show.director);
        if (reload_ != nullptr && reload_->poll(frameDelta)) {
            if (explore_ != nullptr) explore_->dataReloaded();
            holdLoopedScene(show.director, place_);
        }
        AuthorLines lines;
        if (explore_ != nullptr) explore_->fillLines(lines);
        if (reload_ != nullptr) reload_->fillLines(lines);
        composeShowFrame(show, frameRate_, nullptr, lines.count > 0 ? &lines : nullptr);
    }
    void swapBuffers() override { context_.swapBuffers(); }

private:
    platform::GlContext& context_;
    const StartPlace& place_;
    ShowReload* reload_;
    ExploreSession* explore_;
    FrameTimeFigures* frameTimes_;
    ClockFrameRate frameRate_;
};

// The figures --stats prints at the end: frames, wall seconds and the CPU seconds the whole process
// (every thread) used while the main loop ran.
class LoopFigures {
public:
    LoopFigures() : cpuStart_(platform::processCpuSeconds()) { wall_.restart(); }
    void print(long frames) {
        const double seconds = wall_.measure();
        const double cpuSeconds = platform::processCpuSeconds() - cpuStart_;
        printf("frames %ld, seconds %.2f, frames per second %.1f, CPU seconds per frame %.4f\n", frames, seconds,
               seconds > 0.0 ? frames / seconds : 0.0, frames > 0 ? cpuSeconds / frames : 0.0);
        fflush(stdout);
    }

private:
    FrameClock wall_;
    double cpuStart_;
};

}  // namespace

int runSaver(ScreensaverApp& app) {
    const Placement placement = choosePlacement(app.host);
    // A second full-screen show while one runs ends at once, as the first one goes on.
    if (placement.owner == InputOwner::Show && !platform::claimSingleShow()) return 0;
    show.director.activeWorld = nullptr;
    saverInput.reset(placement.owner);
    logText("Start screensaver");

    // A crash or a kill skips the take-down below; the guardian then gives the screens back.
    platform::startDesktopGuardian();
    if (!platform::openDesktop(placement.owner == InputOwner::Host)) return failToOpenWindow(placement.owner);
    platform::catchTerminationSignals();

    logText("Set resolution: %ux%u ...", settings.Width, settings.Height);
    if (placement.owner == InputOwner::Show) platform::hideCursor();
    platform::GlContext* context = openWindows(app, placement);
    if (context == nullptr) return failToOpenWindow(placement.owner);
    if (placement.owner != InputOwner::Host) applyWindowIcon();

    initFrequency();
    saverInput.reset(placement.owner);
    platform::showShowWindows();
    adoptDrawableSize(*context);

    const HostOptions& host = app.host;
    std::unique_ptr<FolderDataFiles> folder;
    if (!host.dataFolder.empty()) folder = std::make_unique<FolderDataFiles>(host.dataFolder);
    ShowStartUp startUp(*context, folder.get());
    GlAssetService assets(settings.MultiTexture);
    std::unique_ptr<ShowReload> reload;
    if (folder != nullptr) reload = std::make_unique<ShowReload>(show, *folder, assets);
    LoadingProgressScreen progress(*context);
    startUp.load(assets, &progress);
    // Under the progress picture, before the music: the show's timing against the track stays.
    logText("Warm up drawing");
    warmUpShowDrawing(show);

    // An author's run goes straight to the world asked for; explore mode has no music.
    if (settings.EnableMusic && !host.explore) startMusic();
    if (host.world.empty() && !host.explore) runTimedLoadingScreen(*context);

    const std::string cannotStart = host.world.empty() ? showStartProblem(show) : std::string();
    if (!cannotStart.empty()) {
        fprintf(stderr, "vantor3d: %s\n", cannotStart.c_str());
        takeDown();
        return 1;
    }
    FrameClock& frameClock = frameTiming.frameClock;
    frameClock.restart();
    const uint32_t seed = app.host.hasSeed ? app.host.seed : static_cast<uint32_t>(frameClock.lastCount);
    frameTiming.fpsClock.restart();
    show.start(seed);
    const StartPlace place{host.world, host.scene, host.loop};
    if (!startWhereAsked(show, place)) {
        takeDown();
        return 1;
    }
    std::unique_ptr<ExploreSession> explore;
    if (host.explore) {
        if (show.director.cameraTrack.evaluable()) show.director.updateCamera();
        explore = std::make_unique<ExploreSession>(show, flightFilePath(host.flightFile, host.dataFolder, show.director.activeWorld), host.flightStep);
        explore->begin();
    }
    if (placement.owner == InputOwner::Show) platform::centreCursorOnMainWindow();

    logText("Starting main loop");
    LoopFigures figures;
    FrameTimeFigures frameTimes;
    ShowLoopHost loopHost(*context, place, reload.get(), explore.get(), app.host.stats ? &frameTimes : nullptr);
    long frames = 0;
    if (!platform::terminationRequested())
        frames = explore != nullptr ? runExploreLoop(loopHost, *explore, host.frames) : runMainLoop(loopHost, host.frames);

    logText("...Exit");
    takeDown();
    if (app.host.stats) {
        figures.print(frames);
        frameTimes.print();
    }
    return 0;
}

}  // namespace vantor

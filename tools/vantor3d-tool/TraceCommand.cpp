// vantor3d-tool trace: the show's start-up and frame steps without drawing, at a fixed frame time.
#include <cstdio>
#include <cstring>
#include <string>

#include "ToolDataSource.h"
#include "assets/CheckingAssetService.h"
#include "scene/SceneClock.h"
#include "settings/Settings.h"
#include "show/ShowSequence.h"
#include "show/ShowStartCheck.h"

namespace vantor::tool {
namespace {

// Prints "-" when no world is active, so the world's column is not left empty.
void printScene(unsigned long frame, double showSeconds) {
    const SceneDirector& d = show.director;
    printf("scene %lu %.3f %s %s\n", frame, showSeconds, d.activeWorld != nullptr ? d.activeWorld->name : "-",
           d.currentScenePath);
}

void printCamera(unsigned long frame) {
    const SceneDirector& d = show.director;
    printf("frame %lu %.4f %.4f %.4f %.4f %.6f %.6f %.6f %.6f %.6f %.6f\n", frame, d.sceneTime, d.position.x,
           d.position.y, d.position.z, d.viewDirection.x, d.viewDirection.y, d.viewDirection.z, d.upVector.x,
           d.upVector.y, d.upVector.z);
}

// Returns the exit code for bad arguments, so that a parsing branch can print and leave in one
// statement.
int usage() {
    fprintf(stderr,
            "usage: vantor3d-tool trace [--archive FILE | --dir DIR] [--seed N] [--galaxy on|off] [--timescale 0-3]\n"
            "                           [--dt SECONDS] [--seconds S] [--camera]\n");
    return 2;
}

}  // namespace

int runTrace(int argc, char** argv) {
    ToolDataSource data;
    // Comes before the options are read: timeScale takes its default from the settings, and
    // --galaxy writes straight into them, which a later reset would undo.
    useDefaultSettings();
    uint32_t seed = 1;
    double dt = 1.0 / 60.0, seconds = 60.0, timeScale = settings.TimeScale;
    bool camera = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // An option that lacks its value matches no branch below and ends in usage().
        bool hasValue = i + 1 < argc;
        if (data.takeOption(argc, argv, i)) continue;
        if (strcmp(arg, "--camera") == 0) {
            camera = true;
        } else if (strcmp(arg, "--seed") == 0 && hasValue) {
            if (!parseSeed(argv[++i], &seed)) return usage();
        } else if (strcmp(arg, "--galaxy") == 0 && hasValue) {
            const char* v = argv[++i];
            if (strcmp(v, "on") != 0 && strcmp(v, "off") != 0) return usage();
            settings.Galaxy = strcmp(v, "on") == 0;
        } else if (strcmp(arg, "--timescale") == 0 && hasValue) {
            // Read as a floating number and then held to whole values: 2.5 differs from its
            // integer part 2 and is refused.
            if (!parseNumber(argv[++i], timeScale) || timeScale < 0 || timeScale > 3 ||
                timeScale != static_cast<int>(timeScale))
                return usage();
        } else if (strcmp(arg, "--dt") == 0 && hasValue) {
            // Written as !(dt > 0) so that a NaN is refused too; dt <= 0 would let it through.
            if (!parseNumber(argv[++i], dt) || !(dt > 0) || dt > 10) return usage();
        } else if (strcmp(arg, "--seconds") == 0 && hasValue) {
            if (!parseNumber(argv[++i], seconds) || !(seconds >= 0) || seconds > 1e7) return usage();
        } else {
            return usage();
        }
    }
    if (!data.install("trace")) return 1;
    settings.TimeScale = static_cast<uint32_t>(timeScale);

    CheckingAssetService assets;
    {
        // Has to exist before loadData to collect its faults. The end of this block puts the
        // previous sink back before the show starts.
        LoadFaults faults;
        show.loadData(assets);
        const std::string cannotStart = showStartProblem(show);
        if (!cannotStart.empty()) {
            faults.reportCannotStart("vantor3d-tool trace", cannotStart);
            return 1;
        }
    }
    show.start(seed);
    // The count is taken after start(), so scenes loaded by then fall under the line for frame 0
    // and the loop reports only later loads.
    unsigned loads = show.director.scenesLoaded;
    printScene(0, 0.0);
    // Adding 0.5 rounds to the nearest whole frame: 60 s at 1/60 s gives 3600 even if the quotient
    // falls just short. With --seconds 0 no frame is stepped.
    unsigned long frames = static_cast<unsigned long>(seconds / dt + 0.5);
    for (unsigned long frame = 1; frame <= frames; ++frame) {
        show.stepFrame(dt);
        if (show.director.scenesLoaded != loads) {
            loads = show.director.scenesLoaded;
            // The time is multiplied out, not summed, so rounding errors do not pile up: frame 90
            // at 1/60 s prints 1.500.
            printScene(frame, static_cast<double>(frame) * dt);
        }
        if (camera) printCamera(frame);
        show.refreshCurrentLists();
    }
    fflush(stdout);
    return 0;
}

}  // namespace vantor::tool

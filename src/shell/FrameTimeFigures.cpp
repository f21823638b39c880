/*
 * Collects frame times and the moments of scene, world and fade changes while the show runs, then
 * prints statistics over them. Each call of frame compares the director's state with what the call
 * before it saw, and a change appends the running time to the list of its kind. The lists are
 * ascending because elapsed_ grows from call to call, and the search in near relies on that.
 */
#include "shell/FrameTimeFigures.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace vantor {
namespace {

constexpr double kNear = 1.0;  // seconds either side of a change

// True when a change lies within kNear of t; `events` ascending.
bool near(const std::vector<double>& events, double t) {
    // With events at 2 and 10, t = 3 finds 2, which is not above 4, so true; t = 5 finds 10, above
    // 6, so false.
    auto it = std::lower_bound(events.begin(), events.end(), t - kNear);
    return it != events.end() && *it <= t + kNear;
}

// Takes a copy, so sorting leaves the caller's list in frame order.
void printLine(const char* label, std::vector<double> times) {
    if (times.empty()) {
        printf("frame times %s: no frames\n", label);
        return;
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    // For 200 frames the median is element 100 of the sorted times and this is element 198.
    const double p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    const double worst = times.back();
    printf("frame times %s: %zu frames, median %.1f ms, 99th percentile %.1f ms (%.2f times), worst %.1f ms (%.2f times)\n",
           label, times.size(), median * 1e3, p99 * 1e3, median > 0.0 ? p99 / median : 0.0, worst * 1e3,
           median > 0.0 ? worst / median : 0.0);
}

}  // namespace

void FrameTimeFigures::frame(double seconds, const SceneDirector& director) {
    // The first delta of the loop is the time since the clock started, not a frame.
    if (!times_.empty() || elapsed_ > 0.0) times_.push_back(seconds);
    elapsed_ += seconds;
    if (strcmp(scenePath_, director.currentScenePath) != 0) {
        if (scenePath_[0] != '\0') sceneChanges_.push_back(elapsed_);
        snprintf(scenePath_, sizeof scenePath_, "%s", director.currentScenePath);
    }
    if (director.activeWorld != world_) {
        if (world_ != nullptr) worldChanges_.push_back(elapsed_);
        world_ = director.activeWorld;
    }
    FadeLayer layers[4];
    const bool fading = director.activeFades(layers) > 0;
    // Records the step from no fade to some; a fade that starts while another runs adds nothing.
    if (fading && !fading_) fades_.push_back(elapsed_);
    fading_ = fading;
}

void FrameTimeFigures::print() const {
    std::vector<double> scene, world, fade;
    double t = 0.0;
    for (double seconds : times_) {
        t += seconds;
        if (near(sceneChanges_, t)) scene.push_back(seconds);
        if (near(worldChanges_, t)) world.push_back(seconds);
        if (near(fades_, t)) fade.push_back(seconds);
    }
    printLine("of the run", times_);
    printf("changes: %zu of scene, %zu of world, %zu fades begun\n", sceneChanges_.size(), worldChanges_.size(),
           fades_.size());
    printLine("within 1 s of a scene change", scene);
    printLine("within 1 s of a world change", world);
    printLine("within 1 s of a fade", fade);
    fflush(stdout);
}

}  // namespace vantor

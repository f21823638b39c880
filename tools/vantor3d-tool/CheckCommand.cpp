// vantor3d-tool check: every catalogue, object file and reachable scene file read as the show reads
// them, every image decoded and every mesh validated; each problem printed as path:line: message.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ToolDataSource.h"
#include "motion/ShowSequence.h"
#include "scene/CheckingAssetService.h"
#include "scene/DataFaults.h"
#include "settings/Settings.h"

namespace vantor::tool {
namespace {

// Each distinct problem once, in the order found.
class ProblemList : public DataFaultSink {
public:
    void dataFault(const char* path, int line, const char* message) override {
        char text[1024];
        snprintf(text, sizeof text, "%s:%d: %s", path, line, message);
        if (seen_.insert(text).second) lines_.push_back(text);
    }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::set<std::string> seen_;
    std::vector<std::string> lines_;
};

// One point of the sequence: the scene file about to be read, in which state.
struct SceneState {
    std::string directory;
    std::string name;
    int cycle;
    bool galaxy;
    const World* world;
    std::string namedIn;  // the file and line that named it
    int namedAt;
    bool operator<(const SceneState& o) const {
        return std::tie(directory, name, cycle, galaxy) < std::tie(o.directory, o.name, o.cycle, o.galaxy);
    }
};

// Follows the sequencing rules from every start the show can make, with every cycle counter value and
// Galaxy on and off, and reads each scene file reached.
void readReachableScenes(ShowSequence& sequence) {
    static const char* const galaxyWorlds[] = {"blue_galaxy", "green_galaxy", "red_galaxy"};
    std::set<SceneState> seen;
    std::vector<SceneState> pending;
    auto reach = [&](SceneState state) {
        if (seen.insert(state).second) pending.push_back(state);
    };
    for (bool galaxy : {false, true})
        for (const char* worldName : galaxyWorlds) {
            // The show's own start: that galaxy world, or the first playable world when it is missing.
            const World* world = FindWorld(sequence.worlds, worldName);
            if (world == nullptr || !world->playable()) {
                reportDataFault("worlds.txt", 0, "world \"%s\" that the show starts with is not playable", worldName);
                world = nullptr;
                for (const auto& candidate : sequence.worlds)
                    if (world == nullptr && candidate->playable()) world = candidate.get();
                if (world == nullptr) continue;
            }
            for (int scene = 0; scene < 4; ++scene)
                for (int cycle = 0; cycle <= 10; ++cycle)
                    reach({world->sceneDirectory, "scene" + std::to_string(scene) + ".txt", cycle, galaxy, world, "", 0});
        }
    while (!pending.empty()) {
        SceneState state = pending.back();
        pending.pop_back();
        settings.Galaxy = state.galaxy;
        SceneDirector director;  // a fresh one each time: no replay of an earlier scene
        director.attach(sequence.worlds, sequence.dynamicObjects);
        director.unopenedMessageBox = false;
        director.activeWorld = const_cast<World*>(state.world);
        snprintf(director.sceneDirectory, sizeof director.sceneDirectory, "%s", state.directory.c_str());
        snprintf(director.nextSceneName, sizeof director.nextSceneName, "%s", state.name.c_str());
        director.cycleCounter = state.cycle;
        snprintf(director.nextNamedIn, sizeof director.nextNamedIn, "%s", state.namedIn.c_str());
        director.nextNamedAt = state.namedAt;
        director.loadScene();
        const World* next = director.worldChange ? director.pendingWorld : director.activeWorld;
        reach({director.sceneDirectory, director.nextSceneName, director.cycleCounter, state.galaxy, next,
               director.nextNamedIn, director.nextNamedAt});
    }
}

}  // namespace

int runCheck(int argc, char** argv) {
    ToolDataSource data;
    for (int i = 1; i < argc; ++i) {
        if (!data.takeOption(argc, argv, i)) {
            fprintf(stderr, "usage: vantor3d-tool check [--archive FILE | --dir DIR]\n");
            return 2;
        }
    }
    if (!data.install("check")) return 1;
    useDefaultSettings();
    ProblemList problems;
    setDataFaultSink(&problems);
    CheckingAssetService assets;
    show.loadData(assets);
    readReachableScenes(show);
    setDataFaultSink(nullptr);
    for (const std::string& line : problems.lines()) printf("%s\n", line.c_str());
    fflush(stdout);
    return problems.lines().empty() ? 0 : 1;
}

}  // namespace vantor::tool

/*
 * Explores the scene sequence as a graph, without drawing. The start states fill a stack; the walk
 * pops one, has a fresh director load its scene file, passes the step to the visitor and pushes
 * the state that follows if it is new. The global Galaxy setting is an input to every read: each
 * one overwrites it, and the walk puts it back at the end.
 */
#include "show/SceneSequenceWalk.h"

#include <cstdio>
#include <set>
#include <tuple>
#include <vector>

#include "scene/DataFaults.h"
#include "settings/Settings.h"

namespace vantor {

// world, namedIn and namedAt take no part, so a scene file named from two places is one state; the
// walk keeps the place it met first.
bool SequenceState::operator<(const SequenceState& o) const {
    return std::tie(directory, name, cycle, galaxy) < std::tie(o.directory, o.name, o.cycle, o.galaxy);
}

namespace {

// Each name that yields a world gives 2 x 4 x 11 = 88 states: Galaxy off and on, four scenes,
// counters 0 to 10.
void startStates(const ShowSequence& sequence, std::vector<SequenceState>* starts) {
    for (bool galaxy : {false, true})
        for (const char* worldName : kGalaxyWorlds) {
            const World* world = startingWorld(sequence.worlds, worldName);
            // Tested in one of the two Galaxy passes, so an unplayable world name is reported
            // once.
            if (galaxy && (world == nullptr || world != FindWorld(sequence.worlds, worldName)))
                reportDataFault("worlds.txt", 0, "world \"%s\" that the show starts with is not playable", worldName);
            if (world == nullptr) continue;
            for (int scene = 0; scene < 4; ++scene)
                for (int cycle = 0; cycle <= 10; ++cycle) {
                    SequenceState state;
                    state.directory = world->sceneDirectory;
                    state.name = "scene" + std::to_string(scene) + ".txt";
                    state.cycle = cycle;
                    state.galaxy = galaxy;
                    state.world = world;
                    starts->push_back(state);
                }
        }
}

}  // namespace

SequenceStep readSequenceState(ShowSequence& sequence, const SequenceState& state) {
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
    SequenceStep step;
    step.from = state;
    step.playable = !director.sceneEnded;
    step.next.directory = director.sceneDirectory;
    step.next.name = director.nextSceneName;
    step.next.cycle = director.cycleCounter;
    step.next.galaxy = state.galaxy;
    // When a world change is pending, the next scene belongs to pendingWorld, not to the world
    // just read.
    step.next.world = director.worldChange ? director.pendingWorld : director.activeWorld;
    step.next.namedIn = director.nextNamedIn;
    step.next.namedAt = director.nextNamedAt;
    return step;
}

void walkSceneSequence(ShowSequence& sequence, const std::function<void(const SequenceStep&)>& visit) {
    const bool galaxySetting = settings.Galaxy;
    std::set<SequenceState> seen;
    std::vector<SequenceState> pending;
    startStates(sequence, &pending);
    // The starts count as seen beforehand, so a scene leading back to one does not queue it again.
    for (const SequenceState& start : pending) seen.insert(start);
    while (!pending.empty()) {
        SequenceState state = pending.back();
        pending.pop_back();
        SequenceStep step = readSequenceState(sequence, state);
        visit(step);
        if (seen.insert(step.next).second) pending.push_back(step.next);
    }
    settings.Galaxy = galaxySetting;
}

}  // namespace vantor

#pragma once
// The show's sequence followed without playing it: from every start the show can make (each galaxy
// world's first scenes, every cycle counter value, Galaxy on and off), each scene file read as the
// director reads it and the scene it leads to. The data checker and the tests of the shipped data walk it.
#include <functional>
#include <string>

#include "show/ShowSequence.h"

namespace vantor {

// One point of the sequence: the scene file about to be read, in which state.
struct SequenceState {
    std::string directory;
    std::string name;
    int cycle = 0;
    bool galaxy = false;
    const World* world = nullptr;
    std::string namedIn;  // the file and line that named it; empty for a start
    int namedAt = 0;

    std::string path() const { return directory + name; }
    bool operator<(const SequenceState& o) const;
};

// What reading one state's scene file gave.
struct SequenceStep {
    SequenceState from;
    SequenceState next;
    bool playable = false;  // the file opened and has a camera track to fly
};

// One state's scene file read as the director reads it, by a director of its own.
SequenceStep readSequenceState(ShowSequence& sequence, const SequenceState& state);

// Every state reachable from the starts, each reported once with the step it makes, in no set order.
// Leaves settings.Galaxy as it found it.
void walkSceneSequence(ShowSequence& sequence, const std::function<void(const SequenceStep&)>& visit);

}  // namespace vantor

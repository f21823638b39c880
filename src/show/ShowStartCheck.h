#pragma once
// Whether loaded data can start the show at all: it needs a world it can play to start in, and one of
// the first scene files the show starts that world with. Data without them would play a black screen
// for ever, so the programs refuse it at once.
#include <string>

#include "show/ShowSequence.h"

namespace vantor {

// Empty when the show can start; else one line that says what is missing.
std::string showStartProblem(const ShowSequence& sequence);

}  // namespace vantor

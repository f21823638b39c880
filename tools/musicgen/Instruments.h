#pragma once
// The instruments: each writes one note of the score into the buses, with its own envelope, so every
// sound starts and ends at silence.
#include "Buses.h"
#include "Score.h"

namespace musicgen {

void renderNote(const NoteEvent& note, const Score& score, Buses& buses);

}  // namespace musicgen

#pragma once
// The composition: which instrument plays which note when, over one loop of the track.
#include <cstdint>
#include <vector>

namespace musicgen {

enum class Instrument { Pad, Root, Bell, Lead, Air };

struct NoteEvent {
    Instrument instrument;
    double start;   // seconds from the loop start; may be negative (a swell that begins before the loop point)
    double length;  // seconds the note is held; each instrument adds its own release after it
    double note;    // MIDI note number
    float velocity;
    float pan;      // -1 left .. +1 right
    uint64_t seed;  // the note's own random source (oscillator phases, detuning, noise)
};

struct Score {
    double loopSeconds = 0.0;
    // How many times the pads' slow filter sweep rises and falls per loop; whole, so the loop point is seamless.
    int sweepCycles = 1;
    std::vector<NoteEvent> notes;
};

// The full track when `loopSeconds` is the track's own length (kTrackSeconds); a shorter loop keeps
// the opening of the track, folded onto that length.
constexpr double kTrackSeconds = 192.0;
Score composeScore(double loopSeconds);

}  // namespace musicgen

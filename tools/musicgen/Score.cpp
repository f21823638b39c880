#include "Score.h"

#include <algorithm>
#include <cmath>

#include "Synthesis.h"

namespace musicgen {
namespace {

// Eight chords of eight seconds (two bars at 60 beats per minute), in D major. The last one, a suspended
// A, resolves into the first, so the track's end leads back to its start.
constexpr double kChordSeconds = 8.0;
constexpr int kChordCount = 8;
constexpr double kCycleSeconds = kChordSeconds * kChordCount;

struct Chord {
    int root;  // the low note under the pad
    int voicing[5];  // the pad's notes, voiced close so neighbouring chords share or step between tones
};

constexpr Chord kProgression[kChordCount] = {
    {38, {50, 57, 61, 64, 66}},  // D major ninth
    {35, {50, 54, 57, 61, 66}},  // B minor ninth
    {43, {50, 54, 57, 59, 62}},  // G major ninth
    {45, {52, 57, 59, 61, 64}},  // A add nine
    {42, {52, 54, 57, 61, 64}},  // F sharp minor seventh
    {43, {50, 54, 59, 61, 66}},  // G major seventh, sharp eleven
    {40, {50, 55, 59, 62, 66}},  // E minor ninth
    {45, {50, 55, 57, 62, 64}},  // A seventh, suspended fourth
};

struct MelodyNote {
    double start;  // seconds within the cycle
    double length;
    int note;
};

// The slow line over the second and third times through the progression.
constexpr MelodyNote kMelody[] = {
    {0.0, 3.0, 76},  {3.0, 2.0, 78},  {5.0, 3.0, 73},                    // D
    {8.0, 4.0, 74},  {12.0, 2.0, 73}, {14.0, 2.0, 71},                   // Bm
    {16.0, 2.5, 74}, {18.5, 1.5, 78}, {20.0, 4.0, 81},                   // G
    {24.0, 6.0, 76}, {30.0, 2.0, 73},                                    // A
    {32.0, 3.0, 73}, {35.0, 1.0, 76}, {36.0, 4.0, 78},                   // F#m
    {40.0, 2.0, 78}, {42.0, 2.0, 73}, {44.0, 4.0, 71},                   // G#11
    {48.0, 2.0, 71}, {50.0, 2.0, 74}, {52.0, 4.0, 78},                   // Em
    {56.0, 3.0, 76}, {59.0, 3.0, 74}, {62.0, 2.0, 69},                   // Asus
};
// The third time the line ends on one long note instead, and the track thins out towards its start.
constexpr MelodyNote kMelodyLastEnding[] = {{56.0, 6.5, 76}};

// Which pad tone the arpeggio picks on each half-second step of a chord.
constexpr int kArpeggioSteps = 16;
constexpr int kArpeggioPattern[kArpeggioSteps] = {0, 2, 4, 3, 1, 3, 4, 2, 0, 3, 2, 4, 1, 4, 3, 2};

class ScoreWriter {
public:
    ScoreWriter(Score& score, double loopSeconds) : score_(score), loopSeconds_(loopSeconds) {}
    void add(Instrument instrument, double start, double length, double note, float velocity, float pan) {
        if (start >= loopSeconds_) return;  // a short loop keeps only the opening
        score_.notes.push_back({instrument, start, length, note, velocity, pan, seeds_.next()});
    }
    Random& random() { return random_; }

private:
    Score& score_;
    double loopSeconds_;
    Random seeds_{0x5eed0001};
    Random random_{0x5eed0002};
};

// The arpeggio's density over the loop: sparse around the loop point, fullest in the middle.
double arpeggioDensity(double t, double loopSeconds) {
    return 0.3 + 0.55 * (0.5 - 0.5 * std::cos(2.0 * kPi * t / loopSeconds));
}

}  // namespace

Score composeScore(double loopSeconds) {
    Score score;
    score.loopSeconds = loopSeconds;
    // The sweep's period (96 s) runs against the progression's (64 s), so no two passes sound alike.
    score.sweepCycles = std::max(1, static_cast<int>(std::lround(loopSeconds / (1.5 * kCycleSeconds))));
    ScoreWriter writer(score, loopSeconds);
    Random& random = writer.random();

    const int cycles = static_cast<int>(kTrackSeconds / kCycleSeconds);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (int k = 0; k < kChordCount; ++k) {
            const Chord& chord = kProgression[k];
            double chordStart = cycle * kCycleSeconds + k * kChordSeconds;

            // Pads swell in a little before the chord and overlap the next one.
            // Low tones lean to one side and high to the other, the sides trading places chord by chord.
            float side = (cycle + k) % 2 == 0 ? -1.0f : 1.0f;
            for (int v = 0; v < 5; ++v) {
                float pan = side * (-0.5f + 0.25f * static_cast<float>(v)) + 0.1f * random.bipolar();
                float velocity = 0.85f + 0.15f * static_cast<float>(random.uniform());
                writer.add(Instrument::Pad, chordStart - 1.2, kChordSeconds, chord.voicing[v], velocity, pan);
            }
            // The middle pass adds a faint octave above the two top tones.
            if (cycle == 1) {
                for (int v = 3; v < 5; ++v)
                    writer.add(Instrument::Pad, chordStart - 1.2, kChordSeconds, chord.voicing[v] + 12, 0.35f,
                               side * 0.6f);
            }
            writer.add(Instrument::Root, chordStart - 0.4, kChordSeconds - 0.8, chord.root, 1.0f, 0.0f);

            for (int step = 0; step < kArpeggioSteps; ++step) {
                double t = chordStart + 0.5 * step;
                double density = arpeggioDensity(t, kTrackSeconds);
                double chance = (step % 2 == 0) ? density + 0.2 : density - 0.45;
                if (random.uniform() >= chance) continue;
                int tone = kArpeggioPattern[(step + 3 * cycle) % kArpeggioSteps];
                int octave = (density > 0.7 && step % 4 == 3) ? 24 : 12;
                float velocity = 0.55f + 0.35f * static_cast<float>(random.uniform());
                float pan = 0.6f * random.bipolar();
                // A touch of human timing, never ahead of the loop start.
                double nudge = 0.02 * random.uniform();
                writer.add(Instrument::Bell, t + nudge, 3.2, chord.voicing[tone] + octave, velocity, pan);
            }
        }

        if (cycle >= 1) {
            bool last = cycle == cycles - 1;
            for (const MelodyNote& m : kMelody) {
                if (last && m.start >= kMelodyLastEnding[0].start) continue;
                float velocity = 0.8f + 0.15f * static_cast<float>(random.uniform());
                writer.add(Instrument::Lead, cycle * kCycleSeconds + m.start, m.length, m.note, velocity, 0.08f);
            }
            if (last) {
                for (const MelodyNote& m : kMelodyLastEnding)
                    writer.add(Instrument::Lead, cycle * kCycleSeconds + m.start, m.length, m.note, 0.7f, 0.08f);
            }
        }
    }

    // A faint airy shimmer, in long overlapping swells.
    for (double t = -6.0; t < kTrackSeconds - 6.0; t += 12.0) {
        double centre = 99.0 + 12.0 * random.uniform();  // the noise band's centre, 2.5 to 5 kHz
        writer.add(Instrument::Air, t, 12.0, centre, 0.8f + 0.2f * static_cast<float>(random.uniform()), 0.0f);
    }
    return score;
}

}  // namespace musicgen

/*
 * Turns the notes of a score into sound, one note per call. The note's instrument picks a
 * renderer, which computes the note frame by frame and adds it to the dry, echo and reverb buses
 * through a writer placed at the note's start in the loop. Oscillators, filters and envelopes live
 * only for that call, and random values are seeded from the note. Because output is added, notes
 * may overlap, and tails that pass the end of the loop continue at its start.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "Synthesis.h"

namespace musicgen {
namespace {

// Filter and pitch drift are recomputed this often; slow enough to be cheap, fast enough to be smooth.
constexpr int kControlFrames = 32;

// The double remainder brings negative starts into range as well: in a loop of 100 frames, frame
// 230 becomes 30 and frame -5 becomes 95. The loop must not be empty.
size_t loopFrame(double seconds, size_t loopFrames) {
    long long frame = std::llround(seconds * kSampleRate);
    long long n = static_cast<long long>(loopFrames);
    return static_cast<size_t>(((frame % n) + n) % n);
}

// Where the note's first frame goes in the loop.
Buses::Writer noteWriter(Buses& buses, const NoteEvent& e, SendLevels levels) {
    return Buses::Writer(buses, loopFrame(e.start, buses.dry.frames()), levels);
}

size_t frameCount(double seconds) { return static_cast<size_t>(std::ceil(seconds * kSampleRate)); }

// 1200 cents are one octave, so 1200 gives 2, and 8 cents give about 1.0046.
double centsToRatio(double cents) { return std::pow(2.0, cents / 1200.0); }

// A held note's loudness: a swell in, the note held, a swell out after it.
struct Swell {
    // The release comes after the note's length, so the sound outlasts it: a length of 8 with
    // attack 3 and release 3.5 runs 11.5 seconds. A note shorter than its attack gets no hold but
    // still the full attack. frames is computed from the other members, so it must stay declared
    // after them.
    Swell(const NoteEvent& e, double attackSeconds, double releaseSeconds)
        : attack(attackSeconds), hold(std::max(0.0, e.length - attackSeconds)), release(releaseSeconds),
          frames(frameCount(attack + hold + release)) {}
    float at(double t) const { return swellEnvelope(t, attack, hold, release); }
    double attack, hold, release;
    size_t frames;
};

// Three detuned saws per note, spread across the stereo field, through a low-pass filter whose cutoff
// follows the slow sweep of the whole track and opens as the chord swells in.
void renderPad(const NoteEvent& e, const Score& score, Buses& buses) {
    const Swell swell(e, 3.0, 3.5);
    constexpr int kSaws = 3;
    const double hz = midiToHz(e.note);
    Random random(e.seed);

    BandLimitedSaw saws[kSaws];
    double detune[kSaws], driftRate[kSaws], driftPhase[kSaws];
    PanGains pans[kSaws];
    const double spread[kSaws] = {-0.45, 0.0, 0.45};
    const double baseCents[kSaws] = {-8.0, 0.0, 8.0};
    for (int s = 0; s < kSaws; ++s) {
        // The order of the random draws is part of the sound: adding or moving one changes the
        // later values for the same seed.
        detune[s] = baseCents[s] + 1.5 * random.bipolar();
        driftRate[s] = 0.06 + 0.07 * random.uniform();
        driftPhase[s] = random.uniform();
        pans[s] = panGains(std::clamp(e.pan + spread[s], -1.0, 1.0));
        saws[s].start(hz * centsToRatio(detune[s]), random.uniform());
    }
    StateVariableFilter filterLeft, filterRight;
    // Lets the cutoff follow the pitch, but more slowly: 1 at 220 Hz and about 1.27 an octave
    // higher.
    const double pitchTilt = std::pow(hz / 220.0, 0.35);
    const float gain = 0.078f * e.velocity;

    Buses::Writer out = noteWriter(buses, e, {0.7f, 0.06f, 0.55f});
    float envelope = 0.0f;
    for (size_t i = 0; i < swell.frames; ++i) {
        if (i % kControlFrames == 0) {
            double t = static_cast<double>(i) / kSampleRate;
            double global = e.start + t;
            double phase = global / score.loopSeconds;
            // Uses the time in the track, not in the note, so overlapping chords share one sweep.
            // It runs from 0 at the loop's start to 1 half a cycle later, and meets itself at the
            // loop point when sweepCycles is whole.
            double sweep = 0.5 - 0.4 * std::cos(2.0 * kPi * score.sweepCycles * phase) -
                           0.1 * std::cos(2.0 * kPi * (5 * score.sweepCycles) * phase);
            double opening = smoothRamp(t / swell.attack);
            // In octaves above the base: with sweep and opening both at 1, a 220 Hz note reaches
            // 360 * 2^3 = 2880 Hz.
            double cutoff = 360.0 * pitchTilt * std::pow(2.0, 2.3 * sweep + 0.7 * opening);
            filterLeft.setLowPass(cutoff, 0.9);
            filterRight.setLowPass(cutoff, 0.9);
            for (int s = 0; s < kSaws; ++s) {
                double drift = 3.0 * std::sin(2.0 * kPi * (driftPhase[s] + driftRate[s] * t));
                saws[s].setFrequency(hz * centsToRatio(detune[s] + drift));
            }
            envelope = gain * swell.at(t);
        }
        float left = 0.0f, right = 0.0f;
        for (int s = 0; s < kSaws; ++s) {
            float v = saws[s].next();
            left += pans[s].left * v;
            right += pans[s].right * v;
        }
        out.add(envelope * filterLeft.lowPass(left), envelope * filterRight.lowPass(right));
    }
}

// The chord's root, low and round: a sine with a little of its octave, centred.
void renderRoot(const NoteEvent& e, const Score& score, Buses& buses) {
    const Swell swell(e, 2.0, 3.0);
    Phase<double> fundamental, octave;
    const double hz = midiToHz(e.note);
    fundamental.start(hz, 0.0);
    octave.start(2.0 * hz, 0.0);
    Buses::Writer out = noteWriter(buses, e, {0.9f, 0.0f, 0.12f});
    for (size_t i = 0; i < swell.frames; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        float v = 0.15f * e.velocity * swell.at(t) *
                  (sineAt(fundamental.advance()) + 0.18f * sineAt(octave.advance()));
        // 0.7071 on each side keeps the total power of a centred sound at that of the single
        // signal.
        out.add(0.7071f * v, 0.7071f * v);
    }
}

// A soft mallet: two-operator FM whose brightness fades quickly while the tone rings on.
void renderBell(const NoteEvent& e, const Score& score, Buses& buses) {
    // Unlike the swelling instruments, the bell ends exactly at the note's length; its fade fills
    // the last 0.6 seconds, from 2.4 to 3.0 for a note of 3.
    constexpr double kAttack = 0.006, kFade = 0.6;
    const size_t frames = frameCount(e.length);
    const double hz = midiToHz(e.note);
    Phase<double> carrier, modulator;
    carrier.start(hz, 0.0);
    modulator.start(2.0 * hz, 0.0);
    const PanGains pan = panGains(e.pan);
    // Higher notes are played softer: 1 at 440 Hz, about 0.81 at 880 Hz.
    const float gain = 0.18f * e.velocity * static_cast<float>(std::pow(440.0 / hz, 0.3));
    // Per-frame factors that spare an exp in the loop: the level falls to about 0.37 after one
    // second, the brightness after 0.35 seconds.
    const double decay = std::exp(-1.0 / (1.0 * kSampleRate));
    const double brightnessDecay = std::exp(-1.0 / (0.35 * kSampleRate));
    double level = 1.0, brightness = 1.0;
    Buses::Writer out = noteWriter(buses, e, {0.5f, 0.45f, 0.6f});
    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // The modulation depth starts at 1.45 and sinks towards 0.15, so a trace of overtones
        // remains as the tone rings.
        double index = 1.3 * brightness + 0.15;
        double v = std::sin(2.0 * kPi * carrier.advance() + index * sineAt(modulator.advance()));
        float shape = smoothRamp(t / kAttack) * (1.0f - smoothRamp((t - (e.length - kFade)) / kFade));
        float s = gain * shape * static_cast<float>(level * v);
        out.add(pan.left * s, pan.right * s);
        level *= decay;
        brightness *= brightnessDecay;
    }
}

// The slow melodic line: a few harmonics, a breath of noise, and vibrato that comes in as the note is held.
void renderLead(const NoteEvent& e, const Score& score, Buses& buses) {
    const Swell swell(e, 0.45, 2.0);
    const double hz = midiToHz(e.note);
    Random random(e.seed);
    StateVariableFilter breathFilter;
    breathFilter.setLowPass(1.5 * hz, 0.7);
    const PanGains pan = panGains(e.pan);
    Phase<double> phase;
    phase.start(hz, 0.0);
    const double vibratoPhase = random.uniform();
    Buses::Writer out = noteWriter(buses, e, {0.55f, 0.3f, 0.6f});
    float envelope = 0.0f;
    for (size_t i = 0; i < swell.frames; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        if (i % kControlFrames == 0) {
            // Vibrato starts 0.6 seconds into the note and reaches its full 11 cents either way at
            // 2.0 seconds.
            double depth = 11.0 * smoothRamp((t - 0.6) / 1.4);
            double vibrato = depth * std::sin(2.0 * kPi * (vibratoPhase + 4.6 * t));
            phase.setFrequency(hz * centsToRatio(vibrato));
            envelope = 0.2f * e.velocity * swell.at(t);
        }
        const double angle = 2.0 * kPi * phase.advance();
        double s1 = std::sin(angle), c1 = std::cos(angle);
        // The higher harmonics come from the angle-sum formulas, so one sine and one cosine per
        // frame serve all four; s3 is the sine of 2a + a, s4 that of twice 2a.
        double s2 = 2.0 * s1 * c1;
        double c2 = 2.0 * c1 * c1 - 1.0;
        double s3 = s2 * c1 + c2 * s1;
        double s4 = 2.0 * s2 * c2;
        float tone = static_cast<float>(s1 + 0.3 * s2 + 0.12 * s3 + 0.05 * s4);
        float breath = breathFilter.bandPass(random.bipolar());
        float v = envelope * (tone + 0.25f * breath);
        out.add(pan.left * v, pan.right * v);
    }
}

// Wide, quiet band-passed noise that swells and fades: the air between the notes.
void renderAir(const NoteEvent& e, const Score& score, Buses& buses) {
    const Swell swell(e, 5.0, 5.0);
    const double centre = midiToHz(e.note);
    Random random(e.seed);
    StateVariableFilter left, right;
    Buses::Writer out = noteWriter(buses, e, {0.35f, 0.0f, 0.8f});
    float envelope = 0.0f;
    for (size_t i = 0; i < swell.frames; ++i) {
        if (i % kControlFrames == 0) {
            double t = static_cast<double>(i) / kSampleRate;
            // One full sine over the note, so the drift returns to where it began. The sides move
            // in opposite directions: at its peak a 1000 Hz centre becomes 1200 on the left and
            // 833 on the right.
            double drift = 1.0 + 0.2 * std::sin(2.0 * kPi * static_cast<double>(i) / static_cast<double>(swell.frames));
            left.setLowPass(centre * drift, 0.8);
            right.setLowPass(centre / drift, 0.8);
            envelope = 0.14f * e.velocity * swell.at(t);
        }
        // Each side filters its own noise values, which is what makes the sound wide.
        out.add(envelope * left.bandPass(random.bipolar()), envelope * right.bandPass(random.bipolar()));
    }
}

}  // namespace

// A new instrument needs a case here; a value without one adds nothing to the buses.
void renderNote(const NoteEvent& note, const Score& score, Buses& buses) {
    switch (note.instrument) {
        case Instrument::Pad: renderPad(note, score, buses); break;
        case Instrument::Root: renderRoot(note, score, buses); break;
        case Instrument::Bell: renderBell(note, score, buses); break;
        case Instrument::Lead: renderLead(note, score, buses); break;
        case Instrument::Air: renderAir(note, score, buses); break;
    }
}

}  // namespace musicgen

#pragma once
// Small sound-making blocks shared by the instruments: a seeded random source, a band-limited saw,
// a state-variable filter, click-free envelope shapes and the pan law.
#include <cmath>
#include <cstdint>

namespace musicgen {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

inline double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A fixed-seed generator (xorshift64*): the same numbers on every build and machine.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [-1, 1).
    float bipolar() { return static_cast<float>(uniform() * 2.0 - 1.0); }

private:
    uint64_t state_;
};

// A running phase in cycles, 0 up to 1: `advance` returns the phase and steps it on by one frame.
template <typename T>
class Phase {
public:
    void start(double hz, double phase) {
        step_ = static_cast<T>(hz / kSampleRate);
        phase_ = static_cast<T>(phase);
    }
    void setFrequency(double hz) { step_ = static_cast<T>(hz / kSampleRate); }
    T step() const { return step_; }
    T advance() {
        T now = phase_;
        phase_ += step_;
        if (phase_ >= T(1)) phase_ -= T(1);
        return now;
    }

private:
    T phase_ = 0;
    T step_ = 0;
};

// Sawtooth with a polynomial correction at the wrap, so high partials do not fold back as hiss.
class BandLimitedSaw {
public:
    void start(double hz, double phase) { phase_.start(hz, phase); }
    void setFrequency(double hz) { phase_.setFrequency(hz); }
    float next() {
        const float step = phase_.step();
        const float t = phase_.advance();
        float value = 2.0f * t - 1.0f;
        if (t < step) {
            float x = t / step;
            value -= x + x - x * x - 1.0f;
        } else if (t > 1.0f - step) {
            float x = (t - 1.0f) / step;
            value -= x * x + x + x + 1.0f;
        }
        return value;
    }

private:
    Phase<float> phase_;
};

// Sine on a phase kept in double precision: long notes keep their pitch exactly.
inline float sineAt(double phase) { return static_cast<float>(std::sin(2.0 * kPi * phase)); }

// Trapezoidal state-variable filter: stable under fast cutoff changes, so sweeps never zipper or blow up.
class StateVariableFilter {
public:
    void setLowPass(double cutoffHz, double q) {
        double g = std::tan(kPi * std::fmin(cutoffHz, 0.45 * kSampleRate) / kSampleRate);
        double k = 1.0 / q;
        a1_ = static_cast<float>(1.0 / (1.0 + g * (g + k)));
        a2_ = static_cast<float>(g * a1_);
        a3_ = static_cast<float>(g * a2_);
        k_ = static_cast<float>(k);
    }
    float lowPass(float input) {
        process(input);
        return low_;
    }
    float bandPass(float input) {
        process(input);
        return band_;
    }

private:
    void process(float input) {
        float v3 = input - ic2_;
        float v1 = a1_ * ic1_ + a2_ * v3;
        float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        band_ = v1;
        low_ = v2;
    }
    float ic1_ = 0.0f, ic2_ = 0.0f;
    float a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f, k_ = 0.0f;
    float band_ = 0.0f, low_ = 0.0f;
};

// Raised-cosine ramp from 0 at x = 0 to 1 at x = 1: no corner, hence no click.
inline float smoothRamp(double x) {
    if (x <= 0.0) return 0.0f;
    if (x >= 1.0) return 1.0f;
    return static_cast<float>(0.5 - 0.5 * std::cos(kPi * x));
}

// Attack, hold and release, all as smooth ramps; `t` and the lengths in seconds.
inline float swellEnvelope(double t, double attack, double hold, double release) {
    if (t < attack) return smoothRamp(t / attack);
    if (t < attack + hold) return 1.0f;
    return 1.0f - smoothRamp((t - attack - hold) / release);
}

// Equal-power pan: -1 full left, +1 full right.
struct PanGains {
    float left, right;
};
inline PanGains panGains(double pan) {
    double angle = (pan + 1.0) * 0.25 * kPi;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

}  // namespace musicgen

#include "Reverb.h"

#include <cmath>

#include "Synthesis.h"

namespace musicgen {
namespace {

// Line lengths in frames: mutually prime, spread over 27 to 68 ms, so echoes never pile up on one period.
constexpr size_t kLineFrames[8] = {1201, 1433, 1657, 1889, 2111, 2351, 2593, 2999};
constexpr size_t kDiffuserFrames[2][3] = {{151, 367, 569}, {173, 397, 601}};
constexpr float kLeftSigns[8] = {1, 1, -1, 1, -1, -1, 1, -1};
constexpr float kRightSigns[8] = {1, -1, 1, 1, -1, 1, 1, 1};
constexpr double kPreDelaySeconds = 0.024;
constexpr float kDamping = 0.35f;  // share of the previous sample kept in each line's low-pass

// In-place fast Walsh-Hadamard transform, scaled to keep energy.
void hadamard(std::array<float, 8>& v) {
    for (int width = 1; width < 8; width *= 2) {
        for (int i = 0; i < 8; i += 2 * width) {
            for (int j = i; j < i + width; ++j) {
                float a = v[j], b = v[j + width];
                v[j] = a + b;
                v[j + width] = a - b;
            }
        }
    }
    for (float& x : v) x *= 0.35355339f;
}

}  // namespace

float Reverb::AllPass::process(float x) {
    float delayed = line[index];
    float v = x + feedback * delayed;
    line[index] = v;
    if (++index == line.size()) index = 0;
    return delayed - feedback * v;
}

Reverb::Reverb(double decaySeconds) {
    size_t preDelay = static_cast<size_t>(kPreDelaySeconds * kSampleRate);
    preDelayLeft_.assign(preDelay, 0.0f);
    preDelayRight_.assign(preDelay, 0.0f);
    for (int d = 0; d < 3; ++d) {
        diffuseLeft_[d].line.assign(kDiffuserFrames[0][d], 0.0f);
        diffuseRight_[d].line.assign(kDiffuserFrames[1][d], 0.0f);
    }
    for (int i = 0; i < kLines; ++i) {
        lines_[i].assign(kLineFrames[i], 0.0f);
        // Each pass through a line loses what a 60 dB decay over decaySeconds allows for its length.
        gain_[i] = static_cast<float>(std::pow(10.0, -3.0 * kLineFrames[i] / (decaySeconds * kSampleRate)));
    }
}

void Reverb::process(float inLeft, float inRight, float& outLeft, float& outRight) {
    float left = preDelayLeft_[preDelayIndex_], right = preDelayRight_[preDelayIndex_];
    preDelayLeft_[preDelayIndex_] = inLeft;
    preDelayRight_[preDelayIndex_] = inRight;
    if (++preDelayIndex_ == preDelayLeft_.size()) preDelayIndex_ = 0;
    for (int d = 0; d < 3; ++d) {
        left = diffuseLeft_[d].process(left);
        right = diffuseRight_[d].process(right);
    }

    std::array<float, kLines> out;
    for (int i = 0; i < kLines; ++i) {
        float v = lines_[i][index_[i]];
        damped_[i] = v + kDamping * (damped_[i] - v);
        out[i] = damped_[i] * gain_[i];
    }
    // Both sides hear every line, through sign patterns orthogonal to each other and to the mixing matrix's
    // rows, so neither side's output sums coherently with its own input.
    outLeft = 0.0f;
    outRight = 0.0f;
    for (int i = 0; i < kLines; ++i) {
        outLeft += kLeftSigns[i] * out[i];
        outRight += kRightSigns[i] * out[i];
    }
    hadamard(out);
    for (int i = 0; i < kLines; ++i) {
        float input = kLeftSigns[i] * left + kRightSigns[i] * right;
        lines_[i][index_[i]] = out[i] + input;
        if (++index_[i] == lines_[i].size()) index_[i] = 0;
    }
    outLeft *= 0.25f;
    outRight *= 0.25f;
}

PingPongEcho::PingPongEcho(double delaySeconds, float feedback)
    : left_(static_cast<size_t>(delaySeconds * kSampleRate), 0.0f),
      right_(static_cast<size_t>(delaySeconds * kSampleRate), 0.0f),
      feedback_(feedback) {}

void PingPongEcho::process(float inLeft, float inRight, float& outLeft, float& outRight) {
    float fromLeft = left_[index_], fromRight = right_[index_];
    toneLeft_ += 0.45f * (fromLeft - toneLeft_);
    toneRight_ += 0.45f * (fromRight - toneRight_);
    // Each side's input repeats on its own side first, then the lines trade.
    left_[index_] = inLeft + feedback_ * toneRight_;
    right_[index_] = inRight + feedback_ * toneLeft_;
    if (++index_ == left_.size()) index_ = 0;
    outLeft = fromLeft;
    outRight = fromRight;
}

}  // namespace musicgen

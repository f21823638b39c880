#pragma once
// A stereo hall: pre-delay, all-pass diffusers, then an eight-line feedback delay network mixed by a
// Hadamard matrix, each line damped so the highs die first.
#include <array>
#include <cstddef>
#include <vector>

namespace musicgen {

class Reverb {
public:
    explicit Reverb(double decaySeconds);
    void process(float inLeft, float inRight, float& outLeft, float& outRight);

private:
    static constexpr int kLines = 8;
    struct AllPass {
        std::vector<float> line;
        size_t index = 0;
        float feedback = 0.6f;
        float process(float x);
    };
    std::vector<float> preDelayLeft_, preDelayRight_;
    size_t preDelayIndex_ = 0;
    std::array<AllPass, 3> diffuseLeft_, diffuseRight_;
    std::array<std::vector<float>, kLines> lines_;
    std::array<size_t, kLines> index_{};
    std::array<float, kLines> gain_{};
    std::array<float, kLines> damped_{};
};

// A ping-pong echo: each repeat crosses to the other side and comes back a little darker.
class PingPongEcho {
public:
    PingPongEcho(double delaySeconds, float feedback);
    void process(float inLeft, float inRight, float& outLeft, float& outRight);

private:
    std::vector<float> left_, right_;
    size_t index_ = 0;
    float feedback_;
    float toneLeft_ = 0.0f, toneRight_ = 0.0f;
};

}  // namespace musicgen

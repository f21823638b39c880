#include "Mixdown.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include "Buses.h"
#include "Instruments.h"
#include "Reverb.h"
#include "Synthesis.h"

namespace musicgen {
namespace {

// The longest time an effect keeps ringing; effects go round the loop until this much has passed,
// so the start of the loop already carries the tails of its end.
constexpr double kEffectTailSeconds = 20.0;

int settlingRounds(size_t loopFrames) {
    double loopSeconds = static_cast<double>(loopFrames) / kSampleRate;
    return 1 + static_cast<int>(std::ceil(kEffectTailSeconds / loopSeconds));
}

// Runs `effect` round the loop on `input` and adds its settled output, times `gain`, to each target.
// With `swapSides` the effect hears left as right and its output goes back swapped.
template <typename Effect>
void runRoundLoop(Effect& effect, const LoopBuffer& input, float gain, bool swapSides, LoopBuffer& first,
                  LoopBuffer* second) {
    const size_t frames = input.frames();
    const int rounds = settlingRounds(frames);
    const float* inLeft = swapSides ? input.right() : input.left();
    const float* inRight = swapSides ? input.left() : input.right();
    float* firstLeft = swapSides ? first.right() : first.left();
    float* firstRight = swapSides ? first.left() : first.right();
    for (int round = 0; round < rounds; ++round) {
        bool last = round == rounds - 1;
        for (size_t i = 0; i < frames; ++i) {
            float left, right;
            effect.process(inLeft[i], inRight[i], left, right);
            if (!last) continue;
            firstLeft[i] += gain * left;
            firstRight[i] += gain * right;
            if (second != nullptr) {
                second->left()[i] += gain * left;
                second->right()[i] += gain * right;
            }
        }
    }
}

}  // namespace

LoopBuffer mixdown(const Score& score) {
    const size_t frames = static_cast<size_t>(std::llround(score.loopSeconds * kSampleRate));
    Buses buses(frames);
    for (const NoteEvent& note : score.notes) renderNote(note, score, buses);

    // Dotted-eighth echo at 60 beats per minute; its repeats also go into the hall.
    PingPongEcho echo(0.75, 0.42f);
    runRoundLoop(echo, buses.echo, 1.0f, false, buses.dry, &buses.reverb);
    buses.echo.release();

    // The hall twice, the second fed with the sides swapped and its output swapped back: whatever the
    // network favours on one side it then favours equally on the other, so the image stays centred.
    // The two run side by side, each into a buffer of its own, and are summed in a fixed order.
    constexpr float kHallLevel = 0.2f;
    LoopBuffer mirroredWet(frames);
    std::thread mirrored([&] {
        Reverb hall(5.5);
        runRoundLoop(hall, buses.reverb, kHallLevel, true, mirroredWet, nullptr);
    });
    Reverb hall(5.5);
    runRoundLoop(hall, buses.reverb, kHallLevel, false, buses.dry, nullptr);
    mirrored.join();
    buses.dry.addFrom(mirroredWet, 1.0f);
    mirroredWet.release();
    buses.reverb.release();

    float peak = 0.0f;
    for (size_t i = 0; i < frames; ++i)
        peak = std::max({peak, std::fabs(buses.dry.left()[i]), std::fabs(buses.dry.right()[i])});
    if (peak > 0.0f) buses.dry.scale(kPeakLevel / peak);
    return std::move(buses.dry);
}

}  // namespace musicgen

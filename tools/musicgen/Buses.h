#pragma once
// The three loops every note is written into: the dry mix and the sends to the echo and the reverb.
#include <cstddef>

#include "LoopBuffer.h"

namespace musicgen {

struct SendLevels {
    float dry, echo, reverb;
};

struct Buses {
    explicit Buses(size_t frames) : dry(frames), echo(frames), reverb(frames) {}
    LoopBuffer dry, echo, reverb;

    class Writer {
    public:
        Writer(Buses& buses, size_t startFrame, SendLevels levels)
            : dry_(buses.dry, startFrame), echo_(buses.echo, startFrame), reverb_(buses.reverb, startFrame),
              levels_(levels) {}
        void add(float left, float right) {
            dry_.add(levels_.dry * left, levels_.dry * right);
            echo_.add(levels_.echo * left, levels_.echo * right);
            reverb_.add(levels_.reverb * left, levels_.reverb * right);
        }

    private:
        LoopBuffer::Writer dry_, echo_, reverb_;
        SendLevels levels_;
    };
};

}  // namespace musicgen

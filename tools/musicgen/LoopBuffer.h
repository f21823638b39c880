#pragma once
// A stereo buffer one loop long whose end joins its start: a note that rings past the end is added
// to the start, so the track repeats exactly as it would if it were played for ever.
#include <cstddef>
#include <vector>

namespace musicgen {

class LoopBuffer {
public:
    explicit LoopBuffer(size_t frames) : left_(frames, 0.0f), right_(frames, 0.0f) {}
    size_t frames() const { return left_.size(); }

    // Writes a run of frames from `startFrame`, wrapping past the end.
    class Writer {
    public:
        Writer(LoopBuffer& buffer, size_t startFrame) : buffer_(buffer), index_(startFrame % buffer.frames()) {}
        void add(float left, float right) {
            buffer_.left_[index_] += left;
            buffer_.right_[index_] += right;
            if (++index_ == buffer_.frames()) index_ = 0;
        }

    private:
        LoopBuffer& buffer_;
        size_t index_;
    };

    float* left() { return left_.data(); }
    float* right() { return right_.data(); }
    const float* left() const { return left_.data(); }
    const float* right() const { return right_.data(); }

    void scale(float gain) {
        for (size_t i = 0; i < left_.size(); ++i) {
            left_[i] *= gain;
            right_[i] *= gain;
        }
    }
    // Gives the memory back once a bus has been used.
    void release() {
        std::vector<float>().swap(left_);
        std::vector<float>().swap(right_);
    }

    void addFrom(const LoopBuffer& other, float gain) {
        for (size_t i = 0; i < left_.size(); ++i) {
            left_[i] += gain * other.left_[i];
            right_[i] += gain * other.right_[i];
        }
    }

private:
    std::vector<float> left_, right_;
};

}  // namespace musicgen

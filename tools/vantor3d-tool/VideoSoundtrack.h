#pragma once
// The show's music as a video carries it: the track decoded, looped and set to the volume as the show
// plays it, from where the show's music is at the video's first frame. Without music, or without a
// playable track, the same span in silence, as the show then runs silent.
#include <memory>
#include <vector>

#include "assets/MemoryFile.h"
#include "platform/MusicTrackDecoder.h"

namespace vantor::tool {

class VideoSoundtrack {
public:
    // The rate of the samples handed out when the track is silent.
    static constexpr int kSilentRate = 44100;

    // `volumePercent` as the settings hold it; `startSeconds` is the track's position at the first frame.
    VideoSoundtrack(bool music, int volumePercent, double startSeconds);
    int sampleRate() const { return track_ != nullptr ? track_->sampleRate() : kSilentRate; }
    // The next `frames` stereo frames, interleaved; valid until the next call.
    const float* next(long frames);

private:
    MemoryFile bytes_;
    std::unique_ptr<platform::MusicTrackDecoder> track_;
    float gain_ = 0.0f;
    std::vector<float> samples_;
};

}  // namespace vantor::tool

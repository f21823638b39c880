#pragma once
// An Ogg Vorbis track held in memory, decoded to samples from any position: the show's music for a
// program that writes it out rather than playing it.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace vantor::platform {

class MusicTrackDecoder {
public:
    virtual ~MusicTrackDecoder() = default;
    virtual int sampleRate() const = 0;
    // Length of the track in sample frames.
    virtual int64_t frames() const = 0;
    // Goes to sample frame `frame` (0 to frames()). False when the track cannot seek there.
    virtual bool seek(int64_t frame) = 0;
    // Up to `count` interleaved stereo frames (a mono track on both sides); 0 at the end, -1 on a fault.
    virtual long read(float* stereo, long count) = 0;
};

// nullptr when the bytes (which the caller keeps alive) are no Ogg Vorbis track.
std::unique_ptr<MusicTrackDecoder> openMusicTrack(const unsigned char* data, size_t size);

}  // namespace vantor::platform

#pragma once
// A video file with sound, written through the system's media libraries: pictures of the show and its
// music go in, frame by frame; the encoders and the file writing run on threads of their own.
#include <memory>
#include <string>

namespace vantor::platform {

struct VideoFormat {
    int width = 1920;  // even, as the encoders' colour planes need
    int height = 1080;
    int framesPerSecond = 30;
    int quality = 75;  // 0 (smallest file) to 100 (best picture)
    bool withSound = true;
    int soundRate = 44100;  // of the stereo samples handed in; resampled to the sound encoder's own rate
};

class VideoEncoder {
public:
    // Without a finish the file is not made: what was written so far is removed.
    virtual ~VideoEncoder() = default;
    // The next frame: width x height RGBA bytes, bottom row first, converted before the call returns (the
    // caller may draw the next frame into the same memory). False once the encoder has failed.
    virtual bool addFrame(const unsigned char* rgbaBottomUp) = 0;
    // The next stretch of sound: interleaved stereo samples at the format's sound rate.
    virtual bool addSound(const float* samples, int frames) = 0;
    // Drains the encoders, completes the file and gives it its name. False with one line in `problem`.
    virtual bool finish(std::string* problem) = 0;
};

// The container and codecs follow the extension: ".mp4" H.264 and AAC, ".webm" and ".mkv" VP9 and
// Opus (Matroska keeps no note of AAC's lead-in, so there its sound would start late). The file is written beside `path` under a passing name and takes `path` only when
// finished, so `path` never holds a broken file. nullptr with one line in `problem` when the extension
// is none of these, the installed libraries lack an encoder, or the file cannot be written.
std::unique_ptr<VideoEncoder> openVideoEncoder(const std::string& path, const VideoFormat& format, std::string* problem);

}  // namespace vantor::platform

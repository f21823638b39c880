#include "VideoSoundtrack.h"

#include <algorithm>
#include <cmath>

#include "assets/DataFileSource.h"
#include "audio/MusicPlayer.h"

namespace vantor::tool {

VideoSoundtrack::VideoSoundtrack(bool music, int volumePercent, double startSeconds) {
    if (!music || !openDataFile(bytes_, MusicPlayer::kTrackMember)) return;
    track_ = platform::openMusicTrack(bytes_.data(), bytes_.size());
    if (track_ == nullptr) return;
    // The show applies the volume twice: as the output's gain and as the track's own level.
    const float level = static_cast<float>(std::clamp(volumePercent, 0, 100)) / 100.0f;
    gain_ = level * level;
    const auto start = static_cast<int64_t>(std::llround(startSeconds * track_->sampleRate()));
    if (!track_->seek(start % track_->frames())) track_.reset();
}

const float* VideoSoundtrack::next(long frames) {
    samples_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    if (track_ == nullptr) return samples_.data();
    for (long done = 0; done < frames;) {
        const long n = track_->read(samples_.data() + done * 2, frames - done);
        if (n > 0) {
            done += n;
        } else if (n < 0 || !track_->seek(0)) {
            // A fault in the track: the rest of the span is silent, as the show would fall silent.
            track_.reset();
            break;
        }
    }
    for (float& s : samples_) s *= gain_;
    return samples_.data();
}

}  // namespace vantor::tool

#include "audio/MusicPlayer.h"

#include <algorithm>

#include "assets/DataFileSource.h"
#include "platform/MusicOutput.h"
#include "settings/Settings.h"

namespace vantor {

MusicPlayer musicPlayer;

void MusicPlayer::start() {
    if (!settings.EnableMusic || outputOpen()) return;
    // No sound device: nothing to play on, and nothing to tell the user.
    if (!platform::openMusicOutput(kSampleRate)) return;
    // The volume is applied twice, as the output's gain and as the track's own level.
    const int volume = static_cast<int>(std::min<uint32_t>(settings.Volume, 100));
    savedOutputVolume_ = platform::musicOutputVolume();
    platform::setMusicOutputVolume(volume);
    openDataFile(track_, kTrackMember);
    // A missing or undecodable track leaves the show silent, as a missing device does.
    playing_ = platform::playMusicLooped(track_.data(), track_.size(), volume);
}

void MusicPlayer::stop() {
    if (!outputOpen()) return;
    platform::setMusicOutputVolume(savedOutputVolume_);
    platform::stopMusicOutput();
    playing_ = false;
}

bool MusicPlayer::outputOpen() const { return platform::musicOutputOpen(); }

void MusicPlayer::releaseData() { track_.Close(); }

}  // namespace vantor

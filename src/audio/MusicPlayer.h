#pragma once
// The show's music: "music.ogg" from the data archive, held in memory and looped without end from the
// moment the data is loaded until the show ends, at the set volume. Without a sound device, or
// without the track, the show simply runs silent.
#include "assets/MemoryFile.h"

namespace vantor {

class MusicPlayer {
public:
    static constexpr const char* kTrackMember = "music.ogg";
    static constexpr int kSampleRate = 44100;

    // Only when settings.EnableMusic is set: opens the output, sets it to settings.Volume, reads the
    // track and plays it looping at settings.Volume of its own level as well.
    void start();
    // Puts the output volume back, stops the track and closes the output. The track's bytes stay.
    void stop();
    // Frees the track's bytes; after stop, when the show is taken down.
    void releaseData();

    bool outputOpen() const;
    bool playing() const { return playing_; }

private:
    MemoryFile track_;
    int savedOutputVolume_ = 100;
    bool playing_ = false;
};

// The one music player of the process.
extern MusicPlayer musicPlayer;

inline void startMusic() { musicPlayer.start(); }
inline void stopMusic() { musicPlayer.stop(); }
inline void releaseMusicData() { musicPlayer.releaseData(); }

}  // namespace vantor

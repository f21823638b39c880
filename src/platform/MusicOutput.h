#pragma once
// The sound output and one music track looping on it, all inside our own mixer: the output volume is
// a gain on our mixed stream, never the system's or the device's volume. Calls come from one thread.
#include <cstddef>

namespace vantor::platform {

// Opens the default output device in stereo at `sampleRate`. False when there is no sound device;
// nothing is reported then, and the calls below do nothing.
bool openMusicOutput(int sampleRate);
bool musicOutputOpen();

// The gain on everything the mixer sends to the device, in percent (0 to 100).
int musicOutputVolume();
void setMusicOutputVolume(int percent);

// Decodes an Ogg Vorbis track from memory that the caller keeps alive until stopMusicOutput, and plays
// it from the start, repeating without end, at `volumePercent` of its own level. False when the output
// is not open or the bytes are no track.
bool playMusicLooped(const unsigned char* data, size_t size, int volumePercent);

// Stops the track, releases it and closes the output device.
void stopMusicOutput();

}  // namespace vantor::platform

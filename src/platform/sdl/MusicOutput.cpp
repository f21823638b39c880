#include "platform/MusicOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "platform/sdl/HostSystem.h"

namespace vantor::platform {
namespace {

struct MusicOutput {
    bool open = false;
    Mix_Music* track = nullptr;
    // Read by the mixer's thread in the post-mix stage; 0..100.
    std::atomic<int> outputPercent{100};
};
MusicOutput output;

int clampPercent(int percent) { return std::clamp(percent, 0, 100); }

// The output stage: scales the finished mix. The device was opened for signed 16-bit samples.
void SDLCALL applyOutputVolume(void*, Uint8* stream, int length) {
    int percent = output.outputPercent.load(std::memory_order_relaxed);
    if (percent >= 100) return;
    int16_t* samples = reinterpret_cast<int16_t*>(stream);
    int count = length / static_cast<int>(sizeof(int16_t));
    for (int i = 0; i < count; ++i) samples[i] = static_cast<int16_t>(samples[i] * percent / 100);
}

}  // namespace

bool openMusicOutput(int sampleRate) {
    if (output.open) return true;
    host::quietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The rate and channel count may differ on the device (SDL converts); the sample format may not,
    // since the output stage works on 16-bit samples.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, 2048, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);  // without the decoder the track will not load, and the show runs silent
    output.outputPercent.store(100);
    Mix_SetPostMix(applyOutputVolume, nullptr);
    output.open = true;
    return true;
}

bool musicOutputOpen() { return output.open; }

int musicOutputVolume() { return output.outputPercent.load(); }

void setMusicOutputVolume(int percent) {
    if (output.open) output.outputPercent.store(clampPercent(percent));
}

bool playMusicLooped(const unsigned char* data, size_t size, int volumePercent) {
    if (!output.open || data == nullptr || size == 0 || size > static_cast<size_t>(INT32_MAX)) return false;
    SDL_RWops* bytes = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (bytes == nullptr) return false;
    output.track = Mix_LoadMUSType_RW(bytes, MUS_OGG, 1);  // takes the reader over, even on failure
    if (output.track == nullptr) return false;
    Mix_VolumeMusic((clampPercent(volumePercent) * MIX_MAX_VOLUME + 50) / 100);
    if (Mix_PlayMusic(output.track, -1) != 0) {
        Mix_FreeMusic(output.track);
        output.track = nullptr;
        return false;
    }
    return true;
}

void stopMusicOutput() {
    if (!output.open) return;
    Mix_HaltMusic();
    if (output.track != nullptr) Mix_FreeMusic(output.track);
    output.track = nullptr;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    output.open = false;
}

}  // namespace vantor::platform

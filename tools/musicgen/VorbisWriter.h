#pragma once
// Encodes stereo floats as an Ogg Vorbis file, the same bytes for the same samples.
#include <cstddef>
#include <string>

namespace musicgen {

// Returns false and prints why when the encoder or the file fails.
bool writeOggVorbis(const std::string& path, const float* left, const float* right, size_t frames, int sampleRate,
                    float quality);

}  // namespace musicgen

#pragma once
// Encodes interleaved stereo floats as an Ogg Vorbis file, the same bytes for the same samples.
#include <string>
#include <vector>

namespace musicgen {

// Returns false and prints why when the encoder or the file fails.
bool writeOggVorbis(const std::string& path, const std::vector<float>& interleavedStereo, int sampleRate,
                    float quality);

}  // namespace musicgen

#pragma once
// Writing finished pictures: baseline JPEG (libjpeg), uncompressed 32-bit TGA with alpha, RGBA PNG.
#include <string>

#include "Image.h"

namespace texgen {

// Writes the colour channels as a 3-component baseline JPEG. Returns false when the file cannot be
// written. Small pictures keep full colour resolution (no chroma subsampling), so thin sprites stay clean.
bool writeJpeg(const Image& image, const std::string& path, int quality);

// Writes an uncompressed true-colour TGA, 32 bits with 8 alpha bits, rows from the bottom.
bool writeTga(const Image& image, const std::string& path);

// Writes an 8-bit RGBA PNG without time stamps (for the desktop entry's icon).
bool writePng(const Image& image, const std::string& path);

}  // namespace texgen

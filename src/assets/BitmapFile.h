#pragma once
// Uncompressed Windows bitmap files (BMP with a 40-byte or larger info header, 24 or 32 bits per
// pixel, rows bottom-up or top-down), as the preview picture is stored.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantor {

struct RgbImage {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgb;  // top row first, 3 bytes per pixel
};

// False (and image untouched) for anything else or a file too short for its own header.
bool decodeBitmapFile(const unsigned char* bytes, size_t size, RgbImage& image);

}  // namespace vantor

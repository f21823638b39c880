/*
 * Turns an uncompressed BMP held in memory into packed RGB rows, top row first. The header fields,
 * the sides and the amount of pixel data are checked before anything is allocated. Rows are then
 * copied into a local image that replaces the caller's at the very end, so a refused file leaves
 * the caller's image as it was.
 */
#include "assets/BitmapFile.h"

#include <utility>

namespace vantor {
namespace {

uint32_t read32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t read16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kPlainRgb = 0;
constexpr uint32_t kBitFields = 3;  // 32-bit files may name their masks; ours are B, G, R, unused
constexpr uint32_t kMaxSide = 16384;

}  // namespace

bool decodeBitmapFile(const unsigned char* bytes, size_t size, RgbImage& image) {
    if (bytes == nullptr || size < kFileHeaderSize + 40 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    const uint32_t pixelOffset = read32(bytes + 10);
    const unsigned char* info = bytes + kFileHeaderSize;
    if (read32(info) < 40) return false;
    const int32_t width = static_cast<int32_t>(read32(info + 4));
    const int32_t signedHeight = static_cast<int32_t>(read32(info + 8));
    const uint16_t bits = read16(info + 14);
    const uint32_t compression = read32(info + 16);
    if (bits != 24 && bits != 32) return false;
    if (compression != kPlainRgb && !(bits == 32 && compression == kBitFields)) return false;
    const bool topDown = signedHeight < 0;
    // Negated as unsigned, because the most negative height has no positive int32_t; it becomes
    // 2147483648, which the side limit refuses.
    const uint32_t height = topDown ? 0u - static_cast<uint32_t>(signedHeight) : static_cast<uint32_t>(signedHeight);
    if (width <= 0 || height == 0 || static_cast<uint32_t>(width) > kMaxSide || height > kMaxSide) return false;

    const size_t bytesPerPixel = bits / 8;
    // File rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes, so the
    // stride is 16.
    const size_t stride = (static_cast<size_t>(width) * bytesPerPixel + 3) & ~size_t(3);
    // Bounds every read in the loop below; the last row must have its padding too.
    if (pixelOffset > size || (size - pixelOffset) / stride < height) return false;

    RgbImage decoded;
    decoded.width = static_cast<uint32_t>(width);
    decoded.height = height;
    decoded.rgb.resize(decoded.width * size_t(height) * 3);
    for (uint32_t row = 0; row < height; ++row) {
        // In a bottom-up file of 3 rows, output row 0 comes from file row 2.
        const uint32_t fileRow = topDown ? row : height - 1 - row;
        const unsigned char* source = bytes + pixelOffset + fileRow * stride;
        uint8_t* target = decoded.rgb.data() + size_t(row) * decoded.width * 3;
        for (uint32_t x = 0; x < decoded.width; ++x, source += bytesPerPixel, target += 3) {
            target[0] = source[2];
            target[1] = source[1];
            target[2] = source[0];
        }
    }
    image = std::move(decoded);
    return true;
}

}  // namespace vantor

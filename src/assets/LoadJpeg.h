#pragma once
// JPEG decoding with libjpeg from a memory file: RGB, 8 bits per channel, bottom row first.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantor {

// How decoded pixels are laid out: RGB, or RGB and a fourth byte of 255, which a GL copies into an RGB
// texture without repacking.
enum class JpegLayout { Rgb, Rgbx };

struct JpegImage {
    int components = 3;  // 4 for JpegLayout::Rgbx
    int rowBytes = 0;    // width * components; rows follow each other with no gap
    int width = 0;
    int height = 0;
    // RGB, bottom row first: the first decoded scanline (the top of the picture) is the last row here,
    // so that texture coordinate t = 0 is the bottom of the picture.
    std::vector<unsigned char> pixels;
};

// From the "CustomData" resource `resourceId` when `fromResource` is set (the path is then only a
// label), else from the archive member at `path`. False when the source cannot be opened or the bytes
// do not decode; decoder messages are discarded.
bool LoadJpeg(const char* path, bool fromResource, uint16_t resourceId, JpegImage* image,
              JpegLayout layout = JpegLayout::Rgb);

// The same decode from bytes the caller holds. Greyscale pictures are expanded to RGB; CMYK and YCCK
// pictures are rejected, as are pictures of more than 256 MiB of pixels and
// pictures whose header claims far more pixels than the size of the file can hold (counted as RGB in
// either layout, so that both layouts accept the same pictures).
bool decodeJpeg(const unsigned char* data, size_t size, JpegImage* image, JpegLayout layout = JpegLayout::Rgb);

}  // namespace vantor

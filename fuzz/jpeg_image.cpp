// JPEG decoding from memory.
#include <cstddef>
#include <cstdint>
#include "assets/LoadJpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vantor::JpegImage image;
    if (vantor::decodeJpeg(data, size, &image)) {
        // Rows carry three bytes per pixel and no padding: 5 by 2 pixels must give rowBytes 15 and
        // 30 bytes.
        if (image.rowBytes != image.width * 3 ||
            image.pixels.size() != static_cast<size_t>(image.rowBytes) * static_cast<size_t>(image.height))
            __builtin_trap();
    }
    return 0;
}

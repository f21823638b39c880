// TGA decoding from a memory file.
#include <cstddef>
#include <cstdint>
#include "assets/LoadTga.h"
#include "assets/MemoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vantor::MemoryFile file;
    file.OpenBytes(data, static_cast<uint32_t>(size));
    vantor::TgaImage image;
    if (vantor::decodeTga(file, &image)) {
        // The cast comes first so that the whole product is computed in size_t: 4 by 3 pixels of 4
        // bytes must give exactly 48.
        size_t expected = static_cast<size_t>(image.width) * image.height * image.bytesPerPixel();
        if (image.pixels.size() != expected) __builtin_trap();
    }
    return 0;
}

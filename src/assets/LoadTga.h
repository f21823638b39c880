#pragma once
// TGA decoding of our own: types 1, 2, 3 and their run-length forms 9, 10, 11; depths 8, 16, 24, 32.
#include <cstdint>
#include <vector>

namespace vantor {

class MemoryFile;

struct TgaImage {
    uint8_t idLength = 0;
    uint8_t colourMapType = 0;
    uint8_t imageType = 0;
    uint16_t colourMapFirstEntry = 0;
    uint16_t colourMapLength = 0;
    uint8_t colourMapEntrySize = 0;
    uint16_t origin = 0;  // x and then y origin are read into this one field; not used
    uint16_t width = 0;
    uint16_t height = 0;
    // Bits per pixel in the file; 24 once 16-bit or colour-mapped pixels have been expanded.
    uint8_t pixelDepth = 0;
    uint8_t descriptor = 0;  // not used: rows stay in file order
    // width * height * (pixelDepth / 8) bytes: grey (8), blue-green-red (24) or red-green-blue-alpha (32).
    std::vector<unsigned char> pixels;

    int bytesPerPixel() const { return pixelDepth / 8; }
};

// From the "CustomData" resource `resourceId` when `fromResource` is set, else from the archive member
// at `path`. False when the source cannot be opened, the image is not accepted or the data end early.
// A depth other than 8, 16, 24 or 32 shows the message box "Unsupported image depth." first.
bool LoadTga(const char* path, TgaImage* image, bool fromResource, uint16_t resourceId);

// The same decode from an open memory file, read from its position.
bool decodeTga(MemoryFile& file, TgaImage* image);

}  // namespace vantor

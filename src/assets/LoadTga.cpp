/*
 * Turns a TGA byte stream into 8, 24 or 32-bit pixels. LoadTga opens the source and decodeTga
 * wraps decodeTgaInto, which reads the header, then the palette or a skip over it, then the pixels
 * through readRaw or readRunLength. The file's position carries from step to step, so their order
 * is the file layout. Both readers pass values through convertPixel; palette indices are looked up
 * afterwards. On failure the pixels are cleared, while header fields already read stay.
 */
#include "assets/LoadTga.h"

#include <algorithm>
#include <cstring>

#include "assets/DataFileSource.h"
#include "assets/MemoryFile.h"
#include "platform/MessageBox.h"

namespace vantor {
namespace {

// A run-length type is its plain form plus 8.
enum TgaType : uint8_t {
    kColourMapped = 1,
    kTrueColour = 2,
    kGrey = 3,
    kColourMappedRle = 9,
    kTrueColourRle = 10,
    kGreyRle = 11,
};

// Gives 0 past the end, as Read then leaves `v` untouched; the header reads can so go unchecked
// until the AtEnd test after them.
uint8_t readU8(MemoryFile& file) {
    uint8_t v = 0;
    file.Read(&v, 1);
    return v;
}

uint16_t readU16(MemoryFile& file) {
    unsigned char b[2] = {};
    file.Read(b, 2);
    // Low byte first on every host: bytes 0x40 0x01 give 320.
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

// Read and Seek can leave the position past the size, where the plain subtraction would wrap to a
// huge count.
uint32_t remaining(const MemoryFile& file) { return file.position() < file.size() ? file.size() - file.position() : 0; }

// One pixel value as the file holds it (inBytes) into its output form (3 bytes for 16-bit input).
void convertPixel(const unsigned char* in, int inBytes, unsigned char* out) {
    switch (inBytes) {
        case 2: {
            // Blue is in the low five bits, then green, then red; the top bit is dropped. The
            // shift scales 31 to 248, not 255: 0x7C00 becomes 0, 0, 248.
            unsigned v = in[0] | (in[1] << 8);
            out[0] = static_cast<unsigned char>((v & 31) << 3);
            out[1] = static_cast<unsigned char>(((v >> 5) & 31) << 3);
            out[2] = static_cast<unsigned char>(((v >> 10) & 31) << 3);
            break;
        }
        case 4:
            // Blue and red swap places here, but 24-bit pixels go through the default case and
            // stay blue first.
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = in[3];
            break;
        default:
            memcpy(out, in, static_cast<size_t>(inBytes));
    }
}

int outputBytes(int inBytes) { return inBytes == 2 ? 3 : inBytes; }

// Raw pixel values, converted; false when the data end before the last one.
bool readRaw(MemoryFile& file, size_t count, int inBytes, std::vector<unsigned char>* out) {
    // Dividing avoids a product that could overflow: with 10 bytes left, 3-byte pixels allow a
    // count of 3 and no more.
    if (remaining(file) / static_cast<uint32_t>(inBytes) < count) return false;
    const int outBytes = outputBytes(inBytes);
    out->assign(count * outBytes, 0);
    const unsigned char* in = file.data() + file.position();
    for (size_t i = 0; i < count; ++i) convertPixel(in + i * inBytes, inBytes, out->data() + i * outBytes);
    file.Seek(static_cast<int32_t>(count * inBytes), 1);
    return true;
}

// Run-length packets until `count` pixels are written; a packet that runs past the end is cut there.
bool readRunLength(MemoryFile& file, size_t count, int inBytes, std::vector<unsigned char>* out) {
    // A packet of one header byte gives at most 128 pixels: more pixels than that cannot be in the data.
    if (count / 128 > remaining(file)) return false;
    const int outBytes = outputBytes(inBytes);
    out->assign(count * outBytes, 0);
    size_t written = 0;
    unsigned char value[4] = {};
    unsigned char pixel[4] = {};
    while (written < count) {
        const uint8_t header = readU8(file);
        // The low seven bits hold the length less one: 0x83 repeats one value 4 times, 0x03 is
        // followed by 4 values. A packet gives at least one pixel, so the loop ends.
        const size_t run = std::min<size_t>((header & 0x7F) + 1u, count - written);
        if (header & 0x80) {
            file.Read(value, static_cast<uint32_t>(inBytes));
            if (file.AtEnd()) return false;
            convertPixel(value, inBytes, pixel);
            for (size_t i = 0; i < run; ++i) memcpy(out->data() + (written + i) * outBytes, pixel, outBytes);
        } else {
            for (size_t i = 0; i < run; ++i) {
                file.Read(value, static_cast<uint32_t>(inBytes));
                convertPixel(value, inBytes, out->data() + (written + i) * outBytes);
            }
            if (file.AtEnd()) return false;
        }
        written += run;
    }
    return true;
}

bool isRunLength(uint8_t type) { return type == kColourMappedRle || type == kTrueColourRle || type == kGreyRle; }

bool decodeTgaInto(MemoryFile& file, TgaImage* image) {
    TgaImage& tga = *image;
    tga.idLength = readU8(file);
    tga.colourMapType = readU8(file);
    tga.imageType = readU8(file);
    tga.colourMapFirstEntry = readU16(file);
    tga.colourMapLength = readU16(file);
    tga.colourMapEntrySize = readU8(file);
    tga.origin = readU16(file);
    tga.origin = readU16(file);
    tga.width = readU16(file);
    tga.height = readU16(file);
    tga.pixelDepth = readU8(file);
    tga.descriptor = readU8(file);
    tga.pixels.clear();
    file.Seek(tga.idLength, 1);
    if (file.AtEnd()) return false;

    std::vector<unsigned char> palette;
    switch (tga.imageType) {
        case kColourMapped:
        case kColourMappedRle:
            if (tga.colourMapType != 1 || tga.colourMapEntrySize != 24) return false;
            palette.resize(tga.colourMapLength * 3u);
            file.Read(palette.data(), static_cast<uint32_t>(palette.size()));
            if (file.AtEnd()) return false;
            break;
        // Entry sizes round up to whole bytes: 15-bit entries take 2, so a map of 256 is a skip of
        // 512 bytes.
        case kTrueColour:
        case kGrey:
        case kTrueColourRle:
        case kGreyRle:
            // A colour map that a true-colour or grey image carries is skipped, not read as pixels.
            if (tga.colourMapType == 1) file.Seek(tga.colourMapLength * ((tga.colourMapEntrySize + 7) / 8), 1);
            break;
        default:
            return false;
    }

    // Widened before multiplying, as 65535 x 65535 does not fit a 32-bit int. A zero side gives a
    // count of 0, for which both readers succeed with no pixels.
    const size_t count = static_cast<size_t>(tga.width) * tga.height;
    const bool rle = isRunLength(tga.imageType);
    auto read = [&](int inBytes, std::vector<unsigned char>* out) {
        return rle ? readRunLength(file, count, inBytes, out) : readRaw(file, count, inBytes, out);
    };
    const bool mapped = tga.imageType == kColourMapped || tga.imageType == kColourMappedRle;
    const bool grey = tga.imageType == kGrey || tga.imageType == kGreyRle;
    switch (tga.pixelDepth) {
        case 8:
            if (mapped) {
                // Indices need their own buffer, as each grows to 3 bytes in `pixels`.
                std::vector<unsigned char> indices;
                if (!read(1, &indices)) return false;
                tga.pixels.resize(count * 3);
                for (size_t i = 0; i < count; ++i) {
                    // An index past the palette would read beyond it: the image is refused instead.
                    if (indices[i] >= tga.colourMapLength) return false;
                    memcpy(&tga.pixels[i * 3], &palette[indices[i] * 3u], 3);
                }
                // Kept in step with the expanded pixels, so that bytesPerPixel() gives 3.
                tga.pixelDepth = 24;
            } else if (grey) {
                if (!read(1, &tga.pixels)) return false;
            } else {
                return false;
            }
            break;
        case 16:
        case 24:
        case 32:
            if (mapped || grey) return false;
            if (!read(tga.pixelDepth / 8, &tga.pixels)) return false;
            tga.pixelDepth = tga.pixelDepth == 16 ? 24 : tga.pixelDepth;
            break;
        default:
            // Reached only by an accepted type; the other refusals are silent.
            platform::showMessageBox("TGA", "Unsupported image depth.");
            return false;
    }
    return true;
}

}  // namespace

bool decodeTga(MemoryFile& file, TgaImage* image) {
    if (decodeTgaInto(file, image)) return true;
    // A failure midway can leave part of the picture, which callers must not take for a whole one.
    image->pixels.clear();
    return false;
}

bool LoadTga(const char* path, TgaImage* image, bool fromResource, uint16_t resourceId) {
    image->pixels.clear();
    MemoryFile file;
    if (fromResource)
        file.OpenResource(resourceId);
    else if (!openDataFile(file, path))
        return false;
    return decodeTga(file, image);
}

}  // namespace vantor

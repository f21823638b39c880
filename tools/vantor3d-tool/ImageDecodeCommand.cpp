// image decode FILE OUT: a JPEG or TGA as the loaders decode it, written as PPM (3 bytes per pixel),
// PAM (4) or PGM (1), rows in the order the loader holds them.
#include <cstdio>
#include <cstring>
#include <string>

#include "ToolCommands.h"
#include "ToolInput.h"
#include "assets/LoadJpeg.h"
#include "assets/LoadTga.h"
#include "assets/MemoryFile.h"

namespace vantor::tool {
namespace {

// Returns the exit code 1, so a caller can report and leave in one statement; wrong usage exits
// with 2 instead.
int fail(const std::string& problem) {
    fprintf(stderr, "vantor3d-tool: image decode: %s\n", problem.c_str());
    return 1;
}

// One byte per pixel gives P5, four gives PAM, and other counts fall to P6. A picture 2 wide and 1
// high at 3 bytes gets "P6", "2 1" and "255" on three lines, with the pixel bytes following
// directly.
std::string netpbmHeader(int width, int height, int bytesPerPixel) {
    char header[128];
    if (bytesPerPixel == 4)
        snprintf(header, sizeof header, "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n", width,
                 height);
    else
        snprintf(header, sizeof header, "%s\n%d %d\n255\n", bytesPerPixel == 1 ? "P5" : "P6", width, height);
    return header;
}

// The first two bytes alone decide, whatever the file is called. The size test must come first so
// that an empty or one-byte file is not indexed, and the casts matter because a signed char
// holding 0xFF would compare as -1.
bool isJpeg(const std::string& bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8;
}

}  // namespace

int runImageCommand(int argc, char** argv) {
    if (argc != 4 || strcmp(argv[1], "decode") != 0) {
        fprintf(stderr, "usage: vantor3d-tool [--archive FILE] image decode FILE OUT\n");
        return 2;
    }
    std::string bytes, problem;
    if (!readToolInput(argv[2], &bytes, &problem)) return fail(problem);
    const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::string out;
    // TGA has no such opening mark to test for, so it takes whatever is not a JPEG; that is why
    // its failure message names both formats.
    if (isJpeg(bytes)) {
        JpegImage image;
        if (!decodeJpeg(data, bytes.size(), &image)) return fail(std::string(argv[2]) + ": not a JPEG that decodes");
        out = netpbmHeader(image.width, image.height, 3);
        out.append(image.pixels.begin(), image.pixels.end());
    } else {
        MemoryFile file;
        file.OpenBytes(data, static_cast<uint32_t>(bytes.size()));
        TgaImage image;
        if (!decodeTga(file, &image)) return fail(std::string(argv[2]) + ": neither a JPEG nor a TGA the loader accepts");
        out = netpbmHeader(image.width, image.height, image.bytesPerPixel());
        out.append(image.pixels.begin(), image.pixels.end());
    }
    // Reached only once decoding has succeeded, so a picture that does not decode leaves OUT
    // untouched.
    if (!writeToolOutput(argv[3], out, &problem)) return fail(problem);
    return 0;
}

}  // namespace vantor::tool

#pragma once
// Test helper: real archive bytes made from entries and put in place of the embedded data archive,
// and small pictures encoded as the data set holds them.
#include <jpeglib.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/EmbeddedResources.h"
#include "assets/RarWriter.h"

namespace vantor::testing {

// Keeps the archive alive while it stands in for resource 136; the embedded one comes back after.
class ArchiveOverride {
public:
    explicit ArchiveOverride(const std::vector<RarEntry>& entries) {
        std::string error;
        ok_ = writeRarArchive(entries, &bytes_, &error);
        previous_ = findResource(kCustomData, kResDataArchive);
        overrideResource(kCustomData, kResDataArchive, bytes_.data(), bytes_.size());
    }
    ~ArchiveOverride() { overrideResource(kCustomData, kResDataArchive, previous_.data, previous_.size); }
    bool ok() const { return ok_; }

private:
    std::vector<unsigned char> bytes_;
    ResourceBytes previous_;
    bool ok_ = false;
};

inline std::vector<unsigned char> encodeJpeg(int width, int height, unsigned char r, unsigned char g, unsigned char b) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[x * 3] = r;
        row[x * 3 + 1] = g;
        row[x * 3 + 2] = b;
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<unsigned char> bytes(out, out + size);
    jpeg_destroy_compress(&info);
    free(out);
    return bytes;
}

// An uncompressed true-colour TGA (type 2) of depth 24 or 32; pixels in file order: blue, green, red
// (and alpha).
inline std::vector<unsigned char> encodeTga(int width, int height, int depth, const std::vector<unsigned char>& bgra) {
    std::vector<unsigned char> bytes(18, 0);
    bytes[2] = 2;
    bytes[12] = static_cast<unsigned char>(width & 0xFF);
    bytes[13] = static_cast<unsigned char>(width >> 8);
    bytes[14] = static_cast<unsigned char>(height & 0xFF);
    bytes[15] = static_cast<unsigned char>(height >> 8);
    bytes[16] = static_cast<unsigned char>(depth);
    bytes.insert(bytes.end(), bgra.begin(), bgra.end());
    return bytes;
}

}  // namespace vantor::testing

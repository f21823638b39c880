/*
 * Encodes a floating-point picture as JPEG, TGA or PNG, one row at a time. Each writer opens its
 * file, returns false if that fails, sends its settings or header, and then puts the channels
 * through the same rounding into a reused row buffer. JPEG drops alpha, while the other two keep
 * it. Codec objects are released before the file is closed.
 */
#include "ImageFiles.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace texgen {
namespace {

unsigned char quantise(float v) {
    // The argument order matters: with 0.0f first, max returns 0 for a NaN. In range, 0.5 gives
    // 127.5, which rounds to 128.
    double c = std::min(1.0f, std::max(0.0f, v));
    return static_cast<unsigned char>(std::lround(c * 255.0));
}

}  // namespace

bool writeJpeg(const Image& image, const std::string& path, int quality) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // The error handler has to be in place before the compressor is created, since creation can
    // already report errors.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(image.width);
    cinfo.image_height = static_cast<JDIMENSION>(image.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // This must follow jpeg_set_defaults, which fills comp_info and would overwrite these factors.
    if (image.width <= 256 && image.height <= 256) {
        for (int c = 0; c < 3; ++c) {
            cinfo.comp_info[c].h_samp_factor = 1;
            cinfo.comp_info[c].v_samp_factor = 1;
        }
    }
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(image.width) * 3);
    // jpeg_write_scanlines advances next_scanline, so the library's own counter drives this loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < image.width; ++x) {
            const float* p = image.at(x, y);
            for (int c = 0; c < 3; ++c) row[static_cast<size_t>(x) * 3 + c] = quantise(p[c]);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Closing flushes buffered bytes, so a failure at this point also makes the result false.
    return std::fclose(file) == 0;
}

bool writeTga(const Image& image, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    unsigned char header[18] = {};
    header[2] = 2;  // uncompressed true colour
    // Sizes are 16-bit with the low byte first: a width of 300 is stored as 44, then 1.
    header[12] = static_cast<unsigned char>(image.width & 255);
    header[13] = static_cast<unsigned char>(image.width >> 8);
    header[14] = static_cast<unsigned char>(image.height & 255);
    header[15] = static_cast<unsigned char>(image.height >> 8);
    header[16] = 32;
    header[17] = 8;  // 8 alpha bits, origin at the bottom left
    std::fwrite(header, 1, sizeof header, file);
    std::vector<unsigned char> row(static_cast<size_t>(image.width) * 4);
    // Rows run from the last to the first to match the bottom-left origin declared in the header.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const float* p = image.at(x, y);
            unsigned char* o = &row[static_cast<size_t>(x) * 4];
            // TGA stores blue, green, red, alpha, so red and blue swap places.
            o[0] = quantise(p[2]);
            o[1] = quantise(p[1]);
            o[2] = quantise(p[0]);
            o[3] = quantise(p[3]);
        }
        std::fwrite(row.data(), 1, row.size(), file);
    }
    return std::fclose(file) == 0;
}

bool writePng(const Image& image, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // The null tests come first because png_jmpbuf needs a valid struct. Later libpng errors jump
    // back to this setjmp and take the same clean-up path.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<unsigned char> row(static_cast<size_t>(image.width) * 4);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < 4; ++c) row[static_cast<size_t>(x) * 4 + c] = quantise(image.at(x, y)[c]);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

}  // namespace texgen

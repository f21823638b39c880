/*
 * Encodes 8-bit RGBA pixels, stored bottom row first, as a PNG held in the caller's string, which
 * libpng fills through appendBytes.
 */
#include "platform/PngFile.h"

#include <png.h>

#include <csetjmp>

namespace vantor::platform {
namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void flushNothing(png_structp) {}

}  // namespace

bool encodePngBottomUp(int width, int height, const unsigned char* rgba, std::string* out) {
    out->clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool encoded = false;
    // A libpng error jumps back to here with a nonzero value, so the block is skipped and false is
    // returned; out may then hold part of a file.
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_set_write_fn(png, out, appendBytes, flushNothing);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        const size_t stride = static_cast<size_t>(width) * 4;
        // PNG stores the top row first, so memory is walked backwards: with height 3, rows 2, 1,
        // 0.
        for (int row = height - 1; row >= 0; --row)
            png_write_row(png, const_cast<png_bytep>(rgba + static_cast<size_t>(row) * stride));
        png_write_end(png, info);
        encoded = true;
    }
    png_destroy_write_struct(&png, &info);
    return encoded;
}

}  // namespace vantor::platform

#include "platform/PngFile.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace vantor::platform {

bool writePngBottomUp(const char* path, int width, int height, const unsigned char* rgba) {
    FILE* file = fopen(path, "wb");
    if (file == nullptr) {
        fprintf(stderr, "%s: cannot write: %s\n", path, strerror(errno));
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool written = false;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        const size_t stride = static_cast<size_t>(width) * 4;
        for (int row = height - 1; row >= 0; --row)
            png_write_row(png, const_cast<png_bytep>(rgba + static_cast<size_t>(row) * stride));
        png_write_end(png, info);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    if (fclose(file) != 0) written = false;
    if (!written) fprintf(stderr, "%s: cannot write the PNG\n", path);
    return written;
}

}  // namespace vantor::platform

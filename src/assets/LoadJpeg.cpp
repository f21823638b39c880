#include "assets/LoadJpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "assets/DataFileSource.h"
#include "assets/MemoryFile.h"

namespace vantor {
namespace {

constexpr size_t kMaxPixelBytes = size_t(1) << 28;
// Huffman-coded data needs at least two bits per 8 x 8 block and component (far more in any real
// picture), so no picture yields more than about 1,500 bytes of pixels per byte of file. A header
// that claims more is not backed by its file; small files may still claim a few MiB.
constexpr size_t kPixelBytesPerFileByte = 4096;
constexpr size_t kPixelBytesAnyFile = size_t(4) << 20;

size_t pixelBytesBackedBy(size_t fileSize) {
    if (fileSize > kMaxPixelBytes / kPixelBytesPerFileByte) return kMaxPixelBytes;
    return std::max(kPixelBytesAnyFile, fileSize * kPixelBytesPerFileByte);
}

// libjpeg's default error exit ends the process; this one returns to the decode instead.
struct ReturningErrorManager {
    jpeg_error_mgr base;
    jmp_buf resume;
};

void returnToDecode(j_common_ptr info) {
    longjmp(reinterpret_cast<ReturningErrorManager*>(info->err)->resume, 1);
}

void discardMessage(j_common_ptr info) {
    char text[JMSG_LENGTH_MAX];
    info->err->format_message(info, text);
}

// Everything that lives across setjmp sits in this frame so no local is clobbered by longjmp.
bool decodeInto(jpeg_decompress_struct* info, const unsigned char* data, size_t size, JpegImage* image,
                JpegLayout layout, std::vector<JSAMPROW>* rows) {
    jpeg_mem_src(info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK) return false;
    if (info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK) return false;
    // Greyscale is expanded, colour stays RGB.
    info->out_color_space = layout == JpegLayout::Rgbx ? JCS_EXT_RGBX : JCS_RGB;
    jpeg_calc_output_dimensions(info);
    const int components = layout == JpegLayout::Rgbx ? 4 : 3;
    const size_t rgbBytes = static_cast<size_t>(info->output_width) * 3 * info->output_height;
    if (info->output_components != components || rgbBytes > pixelBytesBackedBy(size)) return false;
    const size_t rowBytes = static_cast<size_t>(info->output_width) * components;
    jpeg_start_decompress(info);

    image->components = components;
    image->rowBytes = static_cast<int>(rowBytes);
    image->width = static_cast<int>(info->output_width);
    image->height = static_cast<int>(info->output_height);
    image->pixels.assign(rowBytes * info->output_height, 0);
    rows->resize(info->output_height);
    for (size_t i = 0; i < rows->size(); ++i)
        (*rows)[i] = image->pixels.data() + (info->output_height - 1 - i) * rowBytes;
    while (info->output_scanline < info->output_height) {
        JDIMENSION done = info->output_scanline;
        jpeg_read_scanlines(info, rows->data() + done, info->output_height - done);
    }
    jpeg_finish_decompress(info);
    return true;
}

}  // namespace

bool decodeJpeg(const unsigned char* data, size_t size, JpegImage* image, JpegLayout layout) {
    *image = JpegImage();
    jpeg_decompress_struct info;
    ReturningErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = returnToDecode;
    errors.base.output_message = discardMessage;
    std::vector<JSAMPROW> rows;
    jpeg_create_decompress(&info);
    volatile bool ok = false;
    if (setjmp(errors.resume) == 0) ok = decodeInto(&info, data, size, image, layout, &rows);
    jpeg_destroy_decompress(&info);
    if (!ok) *image = JpegImage();
    return ok;
}

bool LoadJpeg(const char* path, bool fromResource, uint16_t resourceId, JpegImage* image, JpegLayout layout) {
    *image = JpegImage();
    MemoryFile file;
    if (fromResource)
        file.OpenResource(resourceId);
    else if (!openDataFile(file, path))
        return false;
    return decodeJpeg(file.data(), file.size(), image, layout);
}

}  // namespace vantor

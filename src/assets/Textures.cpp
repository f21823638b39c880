/*
 * Turns an image, named by archive path or resource id, into a GL texture name and adds the time
 * and the count to the shared textureLoading. A JPEG goes through decodedPicture, which prefers
 * what the prefetch holds, then an upload, then releaseDecoded. That order matters, because the
 * upload may read pixels the prefetch still owns. The TGA load decodes on the spot, without the
 * prefetch, and widens smaller pixels to RGBA first. An image that fails to decode gives 0 before
 * any GL call.
 */
#include "assets/Textures.h"

#include <chrono>
#include <vector>

#include "assets/DiagnosticLog.h"
#include "assets/ImagePrefetch.h"
#include "assets/LoadJpeg.h"
#include "assets/LoadTga.h"
#include "assets/TextureLoading.h"
#include "assets/TextureUpload.h"

namespace vantor {
namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A decoded picture: from the prefetch, with its mipmap levels, when it holds the member; else decoded
// here into `own`, without levels.
struct Decoded {
    // Both pointers are borrowed, from the prefetch or from the caller's `own`, which must
    // therefore outlive this. A null image means the decode failed.
    const JpegImage* image = nullptr;
    const MipmapChain* mipmaps = nullptr;
};

Decoded decodedPicture(const char* path, bool fromResource, uint16_t resourceId, JpegImage* own) {
    const auto start = std::chrono::steady_clock::now();
    Decoded decoded;
    const ImagePrefetch::Picture* picture = nullptr;
    ImagePrefetch* prefetch = textureLoading.prefetch.get();
    // A member the prefetch knows but has no picture for leaves the result empty; it is not
    // decoded a second time here.
    if (!fromResource && prefetch != nullptr && prefetch->find(path, &picture)) {
        if (picture != nullptr) decoded = {&picture->image, &picture->mipmaps};
    } else if (LoadJpeg(path, fromResource, resourceId, own)) {
        decoded.image = own;
    }
    // Failed decodes count towards the time too.
    textureLoading.decodeSeconds += secondsSince(start);
    return decoded;
}

// An RGB texture takes either layout; only the colour reaches the texels.
GLenum sourceFormat(const JpegImage& image) { return image.components == 4 ? GL_RGBA : GL_RGB; }

// The pixels live no longer than their upload.
void releaseDecoded(const char* path, bool fromResource) {
    // Resources are never looked up in the prefetch, so there is nothing to release for them.
    if (!fromResource && textureLoading.prefetch != nullptr) textureLoading.prefetch->release(path);
}

// Mipmapped RGB or RGBA: the levels made ahead where there are any, else made now.
GLuint timedUpload(GLint components, GLenum format, int width, int height, const unsigned char* pixels,
                   const MipmapChain* mipmaps = nullptr) {
    const auto start = std::chrono::steady_clock::now();
    const GLuint name = mipmaps != nullptr && !mipmaps->levels.empty()
                            ? uploadMipmapChain(components, format, width, height, pixels, *mipmaps)
                            : uploadMipmappedTexture(components, format, width, height, pixels);
    textureLoading.uploadSeconds += secondsSince(start);
    ++textureLoading.texturesLoaded;
    return name;
}

// The entry is logged before the decode starts, so the log names the image being worked on; only a
// failure adds to it here.
GLuint loadLoggedJpeg(const char* logEntry, const char* path, bool fromResource, uint16_t resourceId) {
    logText("%s%s> ...", logEntry, path);
    JpegImage own;
    const Decoded decoded = decodedPicture(path, fromResource, resourceId, &own);
    if (decoded.image == nullptr) {
        logText("failed!\n");
        return 0;
    }
    const JpegImage& image = *decoded.image;
    const GLuint name =
        timedUpload(3, sourceFormat(image), image.width, image.height, image.pixels.data(), decoded.mipmaps);
    // Only now, since `image` may refer to the prefetch's own picture.
    releaseDecoded(path, fromResource);
    return name;
}

}  // namespace

GLuint loadTexture(const char* path, bool fromResource, uint16_t resourceId) {
    return loadLoggedJpeg("Load texture <", path, fromResource, resourceId);
}

GLuint loadDetailTexture(const char* path) { return loadLoggedJpeg("Load detail texture <", path, false, 0); }

GLuint LoadTgaTexture(const char* label, uint16_t resourceId) {
    TgaImage image;
    if (!LoadTga(label, &image, true, resourceId)) return 0;
    if (image.bytesPerPixel() == 4)
        return timedUpload(4, GL_RGBA, image.width, image.height, image.pixels.data());
    // Grey or blue-green-red images have fewer bytes than RGBA needs: widen them, opaque, rather than
    // let the upload read past the pixels.
    const size_t count = static_cast<size_t>(image.width) * image.height;
    const int in = image.bytesPerPixel();
    // Two-byte pixels are refused, as is a buffer shorter than its sides promise: 64 by 32 at 3
    // bytes needs 6144.
    if ((in != 1 && in != 3) || image.pixels.size() < count * static_cast<size_t>(in)) return 0;
    std::vector<unsigned char> rgba(count * 4);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* p = &image.pixels[i * static_cast<size_t>(in)];
        // Blue comes first in the source, so bytes 10, 20, 30 become 30, 20, 10, 255; a grey byte
        // 10 becomes 10, 10, 10, 255.
        rgba[i * 4 + 0] = in == 3 ? p[2] : p[0];
        rgba[i * 4 + 1] = in == 3 ? p[1] : p[0];
        rgba[i * 4 + 2] = p[0];
        rgba[i * 4 + 3] = 255;
    }
    return timedUpload(4, GL_RGBA, image.width, image.height, rgba.data());
}

GLuint loadLensTexture(const char* path) {
    JpegImage own;
    // Mipmap levels made ahead are ignored here, as only level 0 is uploaded.
    const JpegImage* image = decodedPicture(path, false, 0, &own).image;
    if (image == nullptr) return 0;
    const auto start = std::chrono::steady_clock::now();
    const GLuint name = uploadSingleLevelTexture(sourceFormat(*image), image->width, image->height, image->pixels.data());
    releaseDecoded(path, false);
    textureLoading.uploadSeconds += secondsSince(start);
    ++textureLoading.texturesLoaded;
    return name;
}

}  // namespace vantor

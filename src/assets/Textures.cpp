#include "assets/Textures.h"

#include <vector>

#include "assets/DiagnosticLog.h"
#include "assets/LoadJpeg.h"
#include "assets/LoadTga.h"
#include "assets/TextureUpload.h"

namespace vantor {
namespace {

GLuint loadLoggedJpeg(const char* logEntry, const char* path, bool fromResource, uint16_t resourceId) {
    logText("%s%s> ...", logEntry, path);
    JpegImage image;
    if (!LoadJpeg(path, fromResource, resourceId, &image)) {
        logText("failed!\n");
        return 0;
    }
    return uploadMipmappedTexture(3, GL_RGB, image.width, image.height, image.pixels.data());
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
        return uploadMipmappedTexture(4, GL_RGBA, image.width, image.height, image.pixels.data());
    // Grey or blue-green-red images have fewer bytes than RGBA needs: widen them, opaque, rather than
    // let the upload read past the pixels.
    const size_t count = static_cast<size_t>(image.width) * image.height;
    const int in = image.bytesPerPixel();
    if ((in != 1 && in != 3) || image.pixels.size() < count * static_cast<size_t>(in)) return 0;
    std::vector<unsigned char> rgba(count * 4);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* p = &image.pixels[i * static_cast<size_t>(in)];
        rgba[i * 4 + 0] = in == 3 ? p[2] : p[0];
        rgba[i * 4 + 1] = in == 3 ? p[1] : p[0];
        rgba[i * 4 + 2] = p[0];
        rgba[i * 4 + 3] = 255;
    }
    return uploadMipmappedTexture(4, GL_RGBA, image.width, image.height, rgba.data());
}

GLuint loadLensTexture(const char* path) {
    JpegImage image;
    if (!LoadJpeg(path, false, 0, &image)) return 0;
    return uploadSingleLevelTexture(image.width, image.height, image.pixels.data());
}

}  // namespace vantor

#include "assets/TextureUpload.h"

#include "platform/OpenGl.h"

#include "assets/GlExtensions.h"
#include "assets/TextureLoading.h"

namespace vantor {
namespace {

bool fitsTextureSize(int width, int height) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return width <= largest && height <= largest;
}

// The filters come before the first level: a driver that sees a mipmap filter then can make room
// for the whole chain at once, where with GL's default filter Mesa stores each level apart until the
// first draw and holds the texels twice meanwhile.
GLuint newBoundTrilinearTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return name;
}

}  // namespace

GLuint uploadMipmappedTexture(GLint components, GLenum format, int width, int height, const unsigned char* pixels) {
    const GLuint name = newBoundTrilinearTexture();
    if (textureLoading.mipmapsByGl && glExtensions.generateMipmap && isPowerOfTwo(width) && isPowerOfTwo(height) &&
        fitsTextureSize(width, height)) {
        // The same first level gluBuild2DMipmaps would upload; the driver derives the others.
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
        glTexImage2D(GL_TEXTURE_2D, 0, components, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_FALSE);
    } else {
        gluBuild2DMipmaps(GL_TEXTURE_2D, components, width, height, format, GL_UNSIGNED_BYTE, pixels);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    return name;
}

GLuint uploadMipmapChain(GLint components, GLenum format, int width, int height, const unsigned char* pixels,
                         const MipmapChain& chain) {
    // Levels made ahead have the picture's own sides; one the GL cannot hold needs the builder's scaling.
    if (!fitsTextureSize(width, height)) return uploadMipmappedTexture(components, format, width, height, pixels);
    const GLuint name = newBoundTrilinearTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, components, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    for (size_t i = 0; i < chain.levels.size(); ++i) {
        const MipmapLevel& level = chain.levels[i];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), components, level.width, level.height, 0, format,
                     GL_UNSIGNED_BYTE, level.pixels.data());
    }
    return name;
}

GLuint uploadSingleLevelTexture(GLenum format, int width, int height, const unsigned char* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return name;
}

}  // namespace vantor

#pragma once
// Turning decoded pixels (bottom row first) into GL texture objects. Each call makes a new texture
// name and leaves it bound; sides that are not powers of two are scaled by the mipmap builder.
#include "platform/OpenGl.h"

#include "assets/MipmapChain.h"

namespace vantor {

// components 3 with format GL_RGB, or 4 with GL_RGBA; all levels, trilinear minification.
GLuint uploadMipmappedTexture(GLint components, GLenum format, int width, int height, const unsigned char* pixels);

// The first level from `pixels`, the others from `chain`, made ahead as gluBuild2DMipmaps would make
// them; filters as uploadMipmappedTexture. A picture larger than the GL takes goes to the builder.
GLuint uploadMipmapChain(GLint components, GLenum format, int width, int height, const unsigned char* pixels,
                         const MipmapChain& chain);

// Level 0 only, RGB from GL_RGB or GL_RGBA pixels, linear filters: the lens images, whose sides are
// powers of two.
GLuint uploadSingleLevelTexture(GLenum format, int width, int height, const unsigned char* pixels);

}  // namespace vantor

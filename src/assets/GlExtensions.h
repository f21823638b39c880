#pragma once
// The optional GL entry points, looked up once when the context is set up and absent (nullptr) when
// the driver lacks them. The mesh compiler and the mesh drawing feed the second texture unit through them.
#include "platform/OpenGl.h"

namespace vantor {

struct GlExtensions {
    using ActiveTexture = void(APIENTRY*)(GLenum unit);
    using MultiTexCoord2f = void(APIENTRY*)(GLenum unit, GLfloat s, GLfloat t);

    ActiveTexture activeTexture = nullptr;        // glActiveTextureARB
    ActiveTexture clientActiveTexture = nullptr;  // glClientActiveTextureARB
    MultiTexCoord2f multiTexCoord2f = nullptr;    // glMultiTexCoord2fARB
    bool generateMipmap = false;                  // GL_GENERATE_MIPMAP (GL 1.4 or GL_SGIS_generate_mipmap)
};

extern GlExtensions glExtensions;

}  // namespace vantor

/*
 * Blends ready-made fade layers over the picture in array order, with texturing off so that only
 * their grey counts, then puts additive blending and texturing back.
 */
#include "render/FadeOverlay.h"

#include "platform/OpenGl.h"

#include "render/FlatModes.h"

namespace vantor {

void drawFades(const FadeLayer* layers, int count) {
    enterWindowPixels();
    glDisable(GL_TEXTURE_2D);
    for (int i = 0; i < count; ++i) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(layers[i].gray, layers[i].gray, layers[i].gray, layers[i].alpha);
        fillWindowRectangle();
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    }
    leaveWindowPixels();
    glEnable(GL_TEXTURE_2D);
}

}  // namespace vantor

/*
 * Works out how opaque each of a scene's four fades is at a given time and blends the active ones
 * over the picture as black or white quads.
 */
#include "render/FadeLayer.h"

#include <GL/gl.h>

#include "render/FlatModes.h"

namespace vantor {

bool fadeOpacity(const FadeWindow& window, double t, bool falling, float& opacity) {
    // Equal ends are refused before the division below; opacity is then left untouched. Both ends
    // of a window count as active.
    if (!(window.start <= t && t <= window.end) || window.start == window.end) return false;
    // For a window from 10 to 14, time 11 gives 0.25 rising and 0.75 falling.
    const double rising = (t - window.start) / (static_cast<double>(window.end) - window.start);
    opacity = static_cast<float>(falling ? 1.0 - rising : rising);
    return true;
}

void drawFades(double sceneTime, const SceneFades& fades) {
    struct Layer {
        const FadeWindow& window;
        bool falling;
        float shade;
    };
    const Layer layers[] = {
        {fades.toBlack, false, 0.0f},
        {fades.fromBlack, true, 0.0f},
        {fades.toWhite, false, 1.0f},
        {fades.fromWhite, true, 1.0f},
    };
    enterWindowPixels();
    glDisable(GL_TEXTURE_2D);
    for (const Layer& layer : layers) {
        float opacity = 0.0f;
        if (!fadeOpacity(layer.window, sceneTime, layer.falling, opacity)) continue;
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(layer.shade, layer.shade, layer.shade, opacity);
        fillWindowRectangle();
        // Back to the additive blending that initOpenGL sets up for the rest of the drawing.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    }
    leaveWindowPixels();
    glEnable(GL_TEXTURE_2D);
}

}  // namespace vantor

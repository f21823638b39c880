/*
 * Passes fog settings straight into GL's fog state, either as a scene asks for them or all at once
 * from kept values. Neither way switches fog itself on.
 */
#include "render/GlFogOutput.h"

#include "platform/OpenGl.h"

namespace vantor {

void GlFogOutput::exponentialFog(float density) {
    glFogi(GL_FOG_MODE, GL_EXP);
    glFogf(GL_FOG_DENSITY, density);
}

void GlFogOutput::linearFog(float start, float end) {
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, start);
    glFogf(GL_FOG_END, end);
}

void GlFogOutput::fogColor(const float rgba[4]) { glFogfv(GL_FOG_COLOR, rgba); }

void applyFogParameters(const FogParameters& fog) {
    glFogf(GL_FOG_DENSITY, fog.density);
    glFogf(GL_FOG_START, fog.start);
    glFogf(GL_FOG_END, fog.end);
    // With kNone GL keeps its present mode, while the numbers and colour are still set.
    if (fog.mode != FogParameters::kNone) glFogi(GL_FOG_MODE, fog.mode == FogParameters::kLinear ? GL_LINEAR : GL_EXP);
    glFogfv(GL_FOG_COLOR, fog.color);
}

}  // namespace vantor

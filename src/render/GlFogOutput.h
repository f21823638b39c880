#pragma once
// Hands the fog a scene file asks for on to GL. Installed as the director's fog output once the GL
// context exists; meshes switch fog on around their own drawing.
#include "motion/SceneFog.h"

namespace vantor {

class GlFogOutput : public FogOutput {
public:
    void exponentialFog(float density) override;
    void linearFog(float start, float end) override;
    void fogColor(const float rgba[4]) override;
};

// Sets GL's fog parameters to those kept so far (for a context made after scenes were read).
void applyFogParameters(const FogParameters& fog);

}  // namespace vantor

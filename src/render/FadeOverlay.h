#pragma once
// The scene's fades to and from black or white, laid over the 3D band.
#include "motion/SceneDirector.h"

namespace vantor {

// Each layer one quad over the whole band in its grey at its opacity, in the order given (the director's
// activeFades gives them in drawing order).
void drawFades(const FadeLayer* layers, int count);

}  // namespace vantor

#pragma once
// Whether a model can be left undrawn because none of it lies in the view volume. The test takes the
// ball around the model's origin that holds every vertex, so it is conservative: a model it keeps may
// still draw nothing, one it rejects would have drawn nothing.

namespace vantor {

// modelView and projection column-major, as GL keeps them; reach: every vertex lies within it of the
// model's origin (negative: not known, never outside).
bool outsideView(const float modelView[16], const float projection[16], float reach);

// The same with GL's current matrices.
bool outsideCurrentView(float reach);

}  // namespace vantor

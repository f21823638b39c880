#pragma once
// Camera-facing quads for billboards, flames and particles: the screen's right and up directions read
// back from the modelview matrix, and one textured strip spanned by them.
#include "math/Vec3.h"

namespace vantor {

struct ScreenAxes {
    Vec3 right;  // the screen's right direction in the current model space
    Vec3 up;     // the screen's up direction
};

// The first two rows of the current modelview matrix.
ScreenAxes readScreenAxes();

// One triangle strip centred on the current origin: texture (0, 0) at k(-S - U), (1, 0) at k(S - U),
// (0, 1) at k(-S + U) and (1, 1) at k(S + U).
void drawFacingQuad(const Vec3& s, const Vec3& u, float k);

// The same two triangles centred on `centre`, for many sprites in one glBegin(GL_TRIANGLES) with no
// matrix change between them: the driver draws them all at once.
void emitFacingQuadAt(const Vec3& centre, const Vec3& s, const Vec3& u, float k);

}  // namespace vantor

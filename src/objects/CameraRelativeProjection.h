#pragma once
// The projection of objects drawn at a fixed offset from the camera ("env" backdrops, billboards and
// flares): a frustum of its own, scaled by the object's "FOV", near 1 and far 1000.

namespace vantor {

// Replaces the selected matrix with the object's frustum.
void loadCameraRelativeFrustum(float fov);
// Pushes the projection matrix and loads the object's frustum; the modelview matrix is selected after.
void pushCameraRelativeProjection(float fov);
// Pops the projection matrix; the modelview matrix is selected after.
void popCameraRelativeProjection();

}  // namespace vantor

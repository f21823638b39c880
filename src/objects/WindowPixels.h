#pragma once
// Flat drawing over the picture: an orthographic projection and an identity model-view, both pushed,
// with depth test and lighting off; leaving pops both and switches depth test and lighting on again.
// Flares draw their glare this way, and the overlays build their flat modes on it.
namespace vantor {

// x from 0 to `right`, y from `bottom` to `top`; the viewport is left as it is.
void enterFlatProjection(double right, double bottom, double top);
void leaveFlatProjection();

// Window pixels inside the 3D band: x 0 to Width, y ViewPortBottom to ViewPortTop.
void enterWindowPixels();
void leaveWindowPixels();

}  // namespace vantor

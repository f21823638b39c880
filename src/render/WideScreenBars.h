#pragma once
// The black bars above and below the 3D band in wide-screen mode.
namespace vantor {

// Covers exactly the window rows below ViewPortBottom and from ViewPortBottom + ViewPortHeight up,
// whatever the display's height; texturing and lighting are left on, blending as found.
void drawWideScreenBars();

}  // namespace vantor

#pragma once
// The flat drawing modes of the overlays, on the flat projection of objects/WindowPixels.h: depth test
// and lighting off, both matrices pushed; leaving pops them and switches depth test and lighting on.
#include "objects/WindowPixels.h"

namespace vantor {

// The virtual screen over the whole window (the viewport becomes the window): 600 units high and
// screenSpaceWidth() units wide, square units, so flat pictures keep their proportions on any display.
// On a 4:3 display it is the 800 x 600 screen.
void enterProportionalScreenSpace();
// Leaves either screen-space mode; the viewport goes back to the 3D band.
void leaveScreenSpace();

// Width of the proportional screen in units; a layer that a 4:3 screen puts at x stands at
// x (left edge), x + screenSpaceWidth() - 800 (right edge) or x + (screenSpaceWidth() - 800) / 2 (centre).
float screenSpaceWidth();

// The quad (0, 0) to (Width, Height) in window pixels: in window-pixel mode it covers the 3D band.
void fillWindowRectangle();

// Window pixels over the whole window, for what must land on exact rows (the wide-screen bars).
void enterWholeWindowPixels();

}  // namespace vantor

#pragma once
// The values derived from the display mode at start-up: the rows of the 3D band and the frustum factors.
#include "settings/Settings.h"

namespace vantor {

// WideScreen: the band leaves a black eighth of Height at the top and bottom; else it is the whole height.
// The vertical frustum factor is 0.9 with WideScreen and 1.0 without; the horizontal one follows the band's
// real aspect, Width / ViewPortHeight, so that no display stretches the picture.
void deriveDisplayValues(Settings& record);

}  // namespace vantor

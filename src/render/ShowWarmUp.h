#pragma once
// A software rasteriser builds its program for a combination of GL state the first time something is
// drawn with it, tens of milliseconds each; left to the show, that work falls into the first frames of
// every world. Drawing each world's objects once before the show, out of sight, moves it into loading.
#include "show/ShowSequence.h"

namespace vantor {

// Every playable world drawn into one pixel of the back buffer, with the dynamic objects, the space
// dust, a fade and the overlays that are switched on, in the states the show may draw them in: from
// the state loading leaves, after other worlds, with the flares faded in, in either kind of fog. The show, the shared random numbers, GL's
// state and matrices are left as they were; the pixel is cleared by the next frame drawn.
void warmUpShowDrawing(ShowSequence& sequence);

}  // namespace vantor

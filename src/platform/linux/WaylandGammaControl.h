#pragma once
// The gamma ramp of an output under a wlroots compositor, through its gamma-control protocol. The
// compositor keeps the output's own ramp and puts it back when our control goes, also when the
// process dies without a word (its connection closes), so nothing needs keeping here.
#include "platform/GlContext.h"

namespace vantor::platform::host {

// Sets the ramp on the output whose top-left corner lies at (x, y) of the compositor's layout; false
// where the compositor offers no gamma control (said once on standard error) or refuses one.
bool setWaylandGamma(int x, int y, const GammaRamp& ramp);
// The output's own ramp again: the control is given up and the connection closed.
void releaseWaylandGamma();

}  // namespace vantor::platform::host

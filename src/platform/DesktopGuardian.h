#pragma once
// A small process that keeps the screens' configuration safe while the show runs: it records every
// CRTC's mode, position, rotation, outputs and gamma ramp before the show changes anything, then waits.
// When the show ends without saying so (a crash signal, SIGKILL, anything that skips the take-down),
// the guardian puts that configuration back; the cursor comes back with the show's windows. When the
// show ends the ordinary way, it leaves the desktop alone.
namespace vantor::platform {

// Starts the guardian and waits until it has recorded the configuration; false (and no guardian) when
// there is no display or no RandR on it. Call before the show opens its windows.
bool startDesktopGuardian();
// The show has put the desktop back itself: the guardian ends without touching anything.
void stopDesktopGuardian();

}  // namespace vantor::platform

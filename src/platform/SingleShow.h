#pragma once
// One full-screen show per user session: Windows may ask for the saver again while it runs.
namespace vantor::platform {

// True when this process may run the show; false when another show of this session already runs.
// The claim lasts until the process ends.
bool claimSingleShow();

}  // namespace vantor::platform

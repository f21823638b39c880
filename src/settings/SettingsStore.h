#pragma once
// The per-user settings file: the 17 stored values by name, as 32-bit numbers, under
// $XDG_CONFIG_HOME/vantor3d/ (default ~/.config/vantor3d/). Written atomically.
#include <string>

#include "settings/Settings.h"

namespace vantor {

std::string settingsFilePath();
// Overlays the stored values onto `settings`.
void loadRegistry();
// Writes the 17 stored fields of `settings`; false (and the old file kept) when it cannot be written.
bool saveRegistry();

}  // namespace vantor

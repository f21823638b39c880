#pragma once
// The 17 stored values of the settings by name, as 32-bit numbers, and the rules by which they are read,
// over the platform's value store (a per-user file under $XDG_CONFIG_HOME/vantor3d/ on Linux).
#include <string>

#include "platform/ValueStore.h"
#include "settings/Settings.h"

namespace vantor {

// Where the user's settings live, for messages.
std::string settingsFilePath();
// Overlays the stored values onto `settings`: missing or unreadable values, and 10000, leave the field
// as it is; any non-zero flag is true; a camera speed above 3 reads as 0.
void loadSettingsFrom(const platform::ValueStore& store);
// Writes the 17 stored fields of `settings`; false (reported, the old values kept) when they cannot be written.
bool saveSettingsTo(platform::ValueStore& store);

// The same with the user's own store.
void loadRegistry();
bool saveRegistry();

}  // namespace vantor

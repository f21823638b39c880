#pragma once
// The defaults text (resource 135): "key = value;" lines, parsed once at start-up.
#include "settings/Settings.h"

namespace vantor {

constexpr int kMaxDefaults = 100;

// Parses resource 135 into the defaults table.
void loadDefaultsText();
// Parses the given bytes instead (tests, tools).
void loadDefaultsText(const unsigned char* bytes, uint32_t size);
// Entries in the table (at most kMaxDefaults; later entries are dropped).
int defaultsCount();
// The value under key (ASCII letters compared without case); reports a missing key and returns "".
const char* lookup(const char* key);
// "true" 1, "false" 0, else the leading decimal integer (0 without digits).
int getInt(const char* key);
// Sets the 15 fields that have a defaults key. A key the text lacks is reported and its field takes the
// shipped default; a negative number for an unsigned field counts as 0.
void applyDefaults(Settings& record);

}  // namespace vantor

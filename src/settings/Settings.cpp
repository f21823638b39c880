/*
 * Defines the two global settings records, which start with Settings' member defaults.
 */
#include "settings/Settings.h"

namespace vantor {

Settings settings;
Settings defaultSettings;

}  // namespace vantor

#include "platform/SingleShow.h"

namespace vantor::platform {

// The X screen savers start one hack at a time themselves.
bool claimSingleShow() { return true; }

}  // namespace vantor::platform

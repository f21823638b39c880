/*
 * Hands back the raw text of XSCREENSAVER_WINDOW, or nullptr when it is unset.
 */
#include "platform/HostWindow.h"

#include <cstdlib>

namespace vantor::platform {

const char* hostWindowText() { return getenv("XSCREENSAVER_WINDOW"); }

}  // namespace vantor::platform

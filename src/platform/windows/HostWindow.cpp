#include "platform/HostWindow.h"

namespace vantor::platform {

// Windows' own screen saver host names no window to draw into: /p and /c carry their windows.
const char* hostWindowText() { return nullptr; }

}  // namespace vantor::platform

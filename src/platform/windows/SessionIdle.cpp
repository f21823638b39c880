#include "platform/SessionIdle.h"

namespace vantor::platform {

// Windows starts its screen saver itself, after the idle time set in its own settings.
std::unique_ptr<SessionIdle> openSessionIdle(long, std::string& tried) {
    tried = "nothing: Windows starts the screen saver itself";
    return nullptr;
}

}  // namespace vantor::platform

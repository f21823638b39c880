#include "platform/ShowProcess.h"

namespace vantor::platform {

// No watcher runs on Windows (see SessionIdle), so no show is ever started from one.
bool ShowProcess::start(const std::vector<std::string>&, std::string& error) {
    error = "Windows starts the screen saver itself";
    return false;
}

bool ShowProcess::running() { return false; }

void ShowProcess::stop() {}

}  // namespace vantor::platform

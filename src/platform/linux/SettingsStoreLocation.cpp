#include "platform/ValueStore.h"

#include "platform/Files.h"

namespace vantor::platform {

// The per-user settings file under $XDG_CONFIG_HOME/vantor3d/ (default ~/.config/vantor3d/).
std::unique_ptr<ValueStore> openSettingsStore() {
    return openFileValueStore(userConfigDirectory() + "/vantor3d/settings.conf");
}

}  // namespace vantor::platform

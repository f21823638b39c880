// The per-user settings file as the store reads it back from the disk.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "settings/Settings.h"
#include "settings/SettingsStore.h"

namespace {

const std::string& settingsPath() {
    static const std::string path = [] {
        char folder[] = "/tmp/vantor-fuzz-settings-XXXXXX";
        if (mkdtemp(folder) == nullptr) abort();
        setenv("XDG_CONFIG_HOME", folder, 1);
        mkdir((std::string(folder) + "/vantor3d").c_str(), 0700);
        return vantor::settingsFilePath();
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* f = fopen(settingsPath().c_str(), "wb");
    if (f == nullptr) abort();
    fwrite(data, 1, size, f);
    fclose(f);
    vantor::settings = vantor::defaultSettings;
    vantor::loadRegistry();
    if (vantor::settings.TimeScale > 3) __builtin_trap();  // only the steps 0 to 3 exist
    return 0;
}

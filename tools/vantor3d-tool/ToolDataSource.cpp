#include "ToolDataSource.h"

#include "ToolInput.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/FolderEntries.h"
#include "settings/DefaultsText.h"
#include "settings/Settings.h"
#include "shell/DisplayGeometry.h"

namespace vantor::tool {

bool ToolDataSource::takeOption(int argc, char** argv, int& i) {
    if (strcmp(argv[i], "--dir") != 0 || i + 1 >= argc) return false;
    folder_ = argv[++i];
    return true;
}

bool ToolDataSource::install(const char* command) {
    if (folder_.empty()) return true;
    if (toolOptions().archivePath != nullptr) {
        fprintf(stderr, "vantor3d-tool %s: give --archive or --dir, not both\n", command);
        return false;
    }
    if (!platform::isFolder(folder_)) {
        fprintf(stderr, "vantor3d-tool %s: %s is not a folder\n", command, folder_.c_str());
        return false;
    }
    folderFiles_ = std::make_unique<FolderDataFiles>(folder_);
    setDataFileSource(folderFiles_.get());
    return true;
}

void useDefaultSettings() {
    loadDefaultsText();
    applyDefaults(settings);
    deriveDisplayValues(settings);
}

bool parseNumber(const char* text, double& value) {
    char* end = nullptr;
    value = strtod(text, &end);
    return end != text && *end == '\0';
}

bool parseSeed(const char* text, uint32_t* seed) {
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = strtoull(text, &end, 10);
    if (*end != '\0' || errno != 0 || v > 0xFFFFFFFFull || text[0] == '-') return false;
    *seed = static_cast<uint32_t>(v);
    return true;
}

}  // namespace vantor::tool

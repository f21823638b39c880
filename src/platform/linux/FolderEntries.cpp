/*
 * Lists the names in a folder, without their path, in the order readdir gives them. A folder that
 * cannot be opened yields an empty list, just as an empty one does.
 */
#include "platform/FolderEntries.h"

#include <dirent.h>

#include <cstring>

namespace vantor::platform {

std::vector<std::string> folderEntryNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return names;
    while (dirent* entry = readdir(dir)) {
        if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0) names.push_back(entry->d_name);
    }
    closedir(dir);
    return names;
}

}  // namespace vantor::platform

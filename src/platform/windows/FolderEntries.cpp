/*
 * Lists the bare names of a folder's files and subfolders, in the order the system returns them.
 */
#include "platform/FolderEntries.h"

#include <windows.h>

#include "platform/windows/WideText.h"

namespace vantor::platform {

std::vector<std::string> folderEntryNames(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(widened(folder + "\\*").c_str(), &entry);
    // A folder that cannot be searched gives an empty list, with no error reported.
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..") names.push_back(narrowed(name));
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return names;
}

}  // namespace vantor::platform

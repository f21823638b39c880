#pragma once
// What a folder of the host's file system holds.
#include <string>
#include <vector>

namespace vantor::platform {

// The names of the entries of folder ("." and ".." left out), in the system's order; empty when the
// folder cannot be read.
std::vector<std::string> folderEntryNames(const std::string& folder);

// True when path names a folder (through links), false for a file, nothing or an unreadable path.
bool isFolder(const std::string& path);

}  // namespace vantor::platform

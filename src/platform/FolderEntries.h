#pragma once
// What a folder of the host's file system holds.
#include <string>
#include <vector>

namespace vantor::platform {

// The names of the entries of folder ("." and ".." left out), in the system's order; empty when the
// folder cannot be read.
std::vector<std::string> folderEntryNames(const std::string& folder);

}  // namespace vantor::platform

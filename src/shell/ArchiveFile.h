#pragma once
// --archive FILE: another data archive in place of the embedded one, for the rest of the process.
#include <string>

namespace vantor {

// Reads the file into memory and makes it resource 136. On failure false, with a one-line reason.
bool useArchiveFile(const std::string& path, std::string& error);

}  // namespace vantor

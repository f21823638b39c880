#pragma once
// --archive FILE: a data archive read from a file replaces the embedded one for the rest of the process.
#include <string>

namespace vantor {

// Reads the file, checks every header and member, and makes it resource 136. On failure nothing is
// replaced and `problem` holds one line naming the file and the fault.
bool useArchiveFile(const char* path, std::string* problem);

}  // namespace vantor

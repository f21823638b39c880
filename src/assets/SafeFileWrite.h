#pragma once
// Every file the tools and explore mode write for an author goes through here, so that no work is lost:
// the file is written whole (a temporary file renamed over the old one, which keeps the old mode), and a
// file this process did not make is first kept beside it as NAME.bak (NAME.bak.2, ... when that is
// taken). A file the process made earlier is simply rewritten.
#include <string>

namespace vantor {

struct SafeWrite {
    std::string keptAs;  // where the old file went; empty when there was none or the process made it
    std::string error;   // one line naming the file and the fault
};

// False, with the error, when `path` is not a regular file or a new name, or the file cannot be written;
// the old file is then where it was.
bool writeFileSafely(const std::string& path, const std::string& bytes, SafeWrite* result);

// True when this process wrote the file at `path` through writeFileSafely.
bool madeThisSession(const std::string& path);

}  // namespace vantor

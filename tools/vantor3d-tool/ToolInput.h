#pragma once
// Where the tool's commands take their input from: loose files, or members of the archive that
// --archive FILE names.
#include <string>

namespace vantor::tool {

struct ToolOptions {
    const char* archivePath = nullptr;  // --archive FILE, already in place as resource 136
};

ToolOptions& toolOptions();

// Removes "--archive FILE" from the arguments and puts that archive in place of the embedded one.
// False (after one line on standard error) when the option lacks its file or the archive is bad.
bool takeArchiveOption(int* argc, char** argv);

// With --archive, `name` is a member path of that archive; otherwise a file on disk.
bool readToolInput(const char* name, std::string* bytes, std::string* problem);

// Writes bytes to a file ("-" for standard output) through the safe write: an old file the process did
// not make is kept as NAME.bak, and a line on standard output says so.
bool writeToolOutput(const char* path, const std::string& bytes, std::string* problem);

}  // namespace vantor::tool

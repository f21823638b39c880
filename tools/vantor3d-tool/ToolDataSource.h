#pragma once
// The data a subcommand reads: the embedded archive, an archive file (--archive FILE) or a folder of
// loose files laid out like the archive (--dir DIR).
#include <memory>
#include <string>

#include "scene/DataFileSource.h"

namespace vantor::tool {

class ToolDataSource {
public:
    // Takes "--archive FILE" or "--dir DIR" at argv[i] (advancing i); false when argv[i] is neither.
    bool takeOption(int argc, char** argv, int& i);
    // Installs the chosen data; false with a message on standard error.
    bool install(const char* command);

private:
    std::string archivePath_;
    std::string folder_;
    std::string archiveBytes_;
    std::unique_ptr<FolderDataFiles> folderFiles_;
};

// Parses a whole decimal or floating number; false when the text is not one.
bool parseNumber(const char* text, double& value);

}  // namespace vantor::tool

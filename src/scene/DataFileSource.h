#pragma once
// Where the loaders of catalogues, object files and scene files take their members from: the data
// archive, or a source put in its place (a folder of loose files for authors at work, files held in
// memory for tests). Paths match without regard to case, with '\' and '/' alike, as in the archive.
#include <map>
#include <string>

#include "assets/MemoryFile.h"
#include "assets/MemberPath.h"

namespace vantor {

class DataFileSource {
public:
    virtual ~DataFileSource() = default;
    // Opens the member into `file`; false (and an empty file) when there is none.
    virtual bool open(MemoryFile& file, const char* path) = 0;
};

// Installs a source (nullptr: the data archive); returns the previous one.
DataFileSource* setDataFileSource(DataFileSource* source);
bool openDataFile(MemoryFile& file, const char* path);

// Files held in memory.
class MemoryDataFiles : public DataFileSource {
public:
    void add(const char* path, std::string bytes) { files_[foldedMemberPath(path)] = std::move(bytes); }
    bool open(MemoryFile& file, const char* path) override;

private:
    std::map<std::string, std::string> files_;
};

// Loose files in a folder laid out like the archive. Each file is read once and kept for the run.
class FolderDataFiles : public DataFileSource {
public:
    explicit FolderDataFiles(std::string folder) : folder_(std::move(folder)) {}
    bool open(MemoryFile& file, const char* path) override;

private:
    std::string folder_;
    MemoryDataFiles read_;
    std::map<std::string, bool> missing_;
};

}  // namespace vantor

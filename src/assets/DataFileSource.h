#pragma once
// Where every reader of the data set takes its members from: the data archive, or a source put in its
// place (a folder of loose files for authors at work, files held in memory for tests). Paths match
// without regard to case, with '\' and '/' alike, as in the archive.
#include <map>
#include <string>

#include "assets/MemberPath.h"
#include "assets/MemoryFile.h"

namespace vantor {

class DataFileSource {
public:
    virtual ~DataFileSource() = default;
    // Opens the member into `file`; false (and an empty file) when there is none. The bytes stay valid
    // for the source's life.
    virtual bool open(MemoryFile& file, const char* path) = 0;
};

// Installs a source (nullptr: the data archive); returns the previous one.
DataFileSource* setDataFileSource(DataFileSource* source);
// True while a source other than the archive is installed.
bool dataFileSourceInstalled();
bool openDataFile(MemoryFile& file, const char* path);

// Files held in memory.
class MemoryDataFiles : public DataFileSource {
public:
    void add(const char* path, std::string bytes) { files_[foldedMemberPath(path)] = std::move(bytes); }
    bool open(MemoryFile& file, const char* path) override;

private:
    std::map<std::string, std::string> files_;
};

}  // namespace vantor
